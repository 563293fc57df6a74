// Writing to a Win32 handle, shared by the console and the file halves.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace win32 {

// Writes all of `bytes` to `handle` with WriteFile, continuing after a short write (a pipe may
// take less than it is given). Returns 0, or the GetLastError code of the write that failed.
inline DWORD writeAll(HANDLE handle, std::string_view bytes) {
  // WriteFile takes a 32-bit count: a larger text goes in several requests.
  constexpr std::size_t kMaxRequest = 1u << 30;
  while (!bytes.empty()) {
    const auto request = static_cast<DWORD>(std::min(bytes.size(), kMaxRequest));
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), request, &written, nullptr)) return ::GetLastError();
    // A write that takes nothing without failing would otherwise loop for ever.
    if (written == 0) return ERROR_WRITE_FAULT;
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace win32
