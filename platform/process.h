// What the tool needs of its process: the argument vector, the broken-pipe rule and the exit.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace process {

// The arguments as UTF-8 texts, element 0 being the program path. POSIX passes on `argv`
// unchanged; Windows takes them from the process's UTF-16 command line instead.
std::vector<std::string> argumentVector(int argc, char** argv);

// Makes a write to a pipe whose reader has gone fail like any other write, instead of ending
// the process. Called first thing in `main`.
void ignoreBrokenPipe();

// Ends the process at once with `status`. Nothing is buffered, so nothing needs flushing.
[[noreturn]] inline void exit(int status) { std::_Exit(status); }

}  // namespace process
