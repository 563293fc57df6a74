// Writing a whole file by a path relative to the working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace file {

// Creates the file at `path`, or truncates it if it exists, and writes all of `bytes` to it.
// A file that this creates gets read and write permission for everyone, less the process's
// file-creation mask; an existing file keeps its permissions. Missing directories are not
// created. The file is shared with other readers and writers while it is open, and is closed
// on every way out. Returns the system's text for the first error, if any: the open, a write or
// the close.
std::optional<std::string> createAndWrite(std::string_view path, std::string_view bytes);

}  // namespace file
