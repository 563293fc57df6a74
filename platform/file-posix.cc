#include "file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "posix-io.h"

namespace file {
namespace {

std::string systemErrorText(int error) { return std::strerror(error); }

}  // namespace

std::optional<std::string> createAndWrite(std::string_view path, std::string_view bytes) {
  const std::string pathText(path);
  const int fd = ::open(pathText.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return systemErrorText(errno);

  std::optional<std::string> failure;
  if (const int error = posix::writeAll(fd, bytes); error != 0) failure = systemErrorText(error);
  // A failed close can lose data that the writes handed over, so it counts like a failed write.
  if (::close(fd) != 0 && !failure) failure = systemErrorText(errno);
  return failure;
}

}  // namespace file
