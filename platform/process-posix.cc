/*
 * Builds the argument vector straight from argv and ignores SIGPIPE on POSIX systems.
 */
#include "process.h"

#include <csignal>

namespace process {

std::vector<std::string> argumentVector(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void ignoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace process
