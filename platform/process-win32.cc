#include "process.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "utf8.h"

namespace process {

std::vector<std::string> argumentVector(int, char**) {
  // The C runtime's argv is in the ANSI code page, which cannot hold every character: the
  // UTF-16 command line can, split by the system's own rules.
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* const wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    arguments.push_back(utf8::fromUtf16(reinterpret_cast<const char16_t*>(wide[i])));
  }
  ::LocalFree(wide);
  return arguments;
}

// Windows has no SIGPIPE: a write to a pipe whose reader has gone already fails like any other.
void ignoreBrokenPipe() {}

}  // namespace process
