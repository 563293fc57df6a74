/*
 * Thin wrappers over write that pick the stream. printLine joins the line and its LF so they go
 * out in one write.
 */
#include "console.h"

#include <string>

namespace console {

void print(std::string_view text) { write(Stream::standardOutput, text); }

void printLine(std::string_view line) {
  std::string text(line);
  text += '\n';
  write(Stream::standardOutput, text);
}

void printError(std::string_view text) { write(Stream::standardError, text); }

}  // namespace console
