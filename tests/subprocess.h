// Runs a program as a child process and collects what it writes, for the end-to-end tests.
#pragma once

#include <string>
#include <vector>

struct RunOptions {
  bool closeStdout = false;       // the child starts with its standard output closed
  bool stdoutReaderGone = false;  // its standard output is a pipe that nobody reads any more
};

struct RunResult {
  std::string out;
  std::string err;
  int status;  // the exit status, or 128 + the signal that ended the child
};

// Runs `program` with `arguments` (element 0 is the program path it sees) in
// `workingDirectory`, with empty standard input, and waits for it to end.
RunResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory, const RunOptions& options = {});
