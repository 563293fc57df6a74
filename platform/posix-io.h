// Writing to a POSIX file descriptor, shared by the console and the file halves.
#pragma once

#include <cerrno>
#include <string_view>

#include <unistd.h>

namespace posix {

// Writes all of `bytes` to `fd`, continuing after a short write and retrying after a signal.
// Returns 0, or the errno of the write that failed.
inline int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace posix
