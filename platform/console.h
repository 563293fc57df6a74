// Output to the two standard streams. Each call hands its whole text to the stream at once and
// keeps nothing back, so the lines of a run reach the stream in order and nothing is pending
// when the process ends. A stream that is closed or cannot take the text loses it silently.
#pragma once

#include <string_view>

namespace console {

enum class Stream { standardOutput, standardError };

// Writes `text` unchanged (no line-end translation): continued after a short write, dropped
// silently on an error.
void write(Stream stream, std::string_view text);

// Writes `text` to standard output.
void print(std::string_view text);

// Writes `line` followed by a LF to standard output, in one write.
void printLine(std::string_view line);

// Writes `text` to standard error.
void printError(std::string_view text);

}  // namespace console
