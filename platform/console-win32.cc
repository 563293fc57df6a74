#include "console.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "utf8.h"
#include "win32-io.h"

namespace console {
namespace {

// A console shows UTF-16 whatever its code page, while bytes written to it would be read in
// that code page. Returns false on an error, which the caller drops.
bool writeConsole(HANDLE handle, std::string_view text) {
  const std::u16string units = utf8::toUtf16(text);
  std::u16string_view rest = units;
  // WriteConsoleW takes a 32-bit count: a larger text goes in several requests.
  constexpr std::size_t kMaxRequest = 1u << 30;
  while (!rest.empty()) {
    DWORD written = 0;
    const auto request = static_cast<DWORD>(std::min(rest.size(), kMaxRequest));
    if (!::WriteConsoleW(handle, rest.data(), request, &written, nullptr) || written == 0) {
      return false;
    }
    rest.remove_prefix(written);
  }
  return true;
}

}  // namespace

void write(Stream stream, std::string_view text) {
  const HANDLE handle =
      ::GetStdHandle(stream == Stream::standardOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || text.empty()) return;
  // A stream that cannot take the text is no reason to stop the run: the error is dropped.
  DWORD mode = 0;
  if (::GetConsoleMode(handle, &mode)) {
    static_cast<void>(writeConsole(handle, text));
  } else {
    // A file or a pipe gets the bytes as they are: no LF becomes CR LF.
    static_cast<void>(win32::writeAll(handle, text));
  }
}

}  // namespace console
