#include "console.h"

#include <unistd.h>

#include "posix-io.h"

namespace console {

void write(Stream stream, std::string_view text) {
  const int fd = stream == Stream::standardOutput ? STDOUT_FILENO : STDERR_FILENO;
  // A stream that cannot take the text is no reason to stop the run: the error is dropped.
  static_cast<void>(posix::writeAll(fd, text));
}

}  // namespace console
