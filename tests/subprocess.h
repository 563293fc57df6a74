// Runs a program to its end and captures what it writes, for tests that look at a whole run.
#pragma once

#include <string>
#include <vector>

struct RunOptions {
  // The child starts with no standard output at all (POSIX: file descriptor 1 closed).
  bool closeStdout = false;
  // The child's standard output is a pipe whose reader is gone before the child writes.
  bool stdoutReaderGone = false;
};

struct RunResult {
  std::string out;
  std::string err;
  // The exit status; POSIX: 128 + the signal number when a signal ended the child.
  int status;
};

// Runs `program` (a path, absolute or relative to the caller's working directory; no search of
// PATH) with `arguments`, which follow the program path as element 0, in `workingDirectory`
// (empty: the caller's). Standard input is empty. Standard output and standard error are read to
// their end at the same time, so a child that fills one of them never waits for the other. A
// failure to start the child fails the calling test and gives status -1.
//
// Windows: the arguments reach the child through a command line quoted for CommandLineToArgvW,
// in UTF-16. Both RunOptions are supported: no standard output handle, and a pipe whose read end
// is closed before the child starts.
RunResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory, const RunOptions& options = {});
