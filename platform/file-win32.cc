#include "file.h"

#include <windows.h>

#include <string>
#include <utility>

#include "utf8.h"
#include "win32-io.h"

namespace file {
namespace {

// The system's own message for `error`, on one line: FormatMessage ends it with a period and
// CR LF, and breaks a few long messages, which would put a CR into the line that reports it.
std::string systemErrorText(DWORD error) {
  LPWSTR buffer = nullptr;
  DWORD length = 0;
  // The neutral language first; 0 then lets the system try its own order of languages.
  for (const DWORD language : {DWORD{MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT)}, DWORD{0}}) {
    length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, language, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    if (length != 0) break;
  }
  std::string text;
  if (length != 0 && buffer != nullptr) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    text = utf8::fromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
  }
  ::LocalFree(buffer);
  std::string line;
  for (const char c : text) {
    if (c != '\r' && c != '\n') {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  text = std::move(line);
  const std::size_t end = text.find_last_not_of("\r\n\t .");
  text.erase(end == std::string::npos ? 0 : end + 1);
  // A code without a message still needs to say something.
  if (text.empty()) text = "Error " + std::to_string(error);
  return text;
}

}  // namespace

std::optional<std::string> createAndWrite(std::string_view path, std::string_view bytes) {
  // The path goes to the system as it is: forward slashes and a leading "./" are Windows paths
  // too, and anything longer or stranger is for the system to accept or refuse.
  const std::u16string widePath = utf8::toUtf16(path);
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  const HANDLE handle = ::CreateFileW(
      reinterpret_cast<const wchar_t*>(widePath.c_str()), GENERIC_READ | GENERIC_WRITE,
      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return systemErrorText(::GetLastError());

  std::optional<std::string> failure;
  if (const DWORD error = win32::writeAll(handle, bytes); error != 0) {
    failure = systemErrorText(error);
  }
  // A failed close can lose data that the writes handed over, so it counts like a failed write.
  if (!::CloseHandle(handle) && !failure) failure = systemErrorText(::GetLastError());
  return failure;
}

}  // namespace file
