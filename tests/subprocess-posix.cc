#include "subprocess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pipe whose ends are closed when it goes out of scope; both ends are close-on-exec, so only
// what the child moves onto 0, 1 and 2 survives its exec.
struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) == 0) {
      read = fds[0];
      write = fds[1];
    }
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  bool ok() const { return read >= 0; }
  void closeRead() {
    if (read >= 0) ::close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) ::close(write);
    write = -1;
  }
};

// Only async-signal-safe calls from here to the exec: the parent may have other threads.
[[noreturn]] void startChild(const char* program, char* const* argv, const char* directory,
                             int input, int out, int err, bool closeStdout) {
  if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(127);
  if (closeStdout) {
    ::close(STDOUT_FILENO);
  } else if (::dup2(out, STDOUT_FILENO) < 0) {
    ::_exit(127);
  }
  if (directory[0] != '\0' && ::chdir(directory) != 0) {
    static const char message[] = "runProcess: cannot enter the working directory\n";
    static_cast<void>(::write(STDERR_FILENO, message, sizeof message - 1));
    ::_exit(127);
  }
  ::execv(program, argv);
  static const char message[] = "runProcess: cannot start the program\n";
  static_cast<void>(::write(STDERR_FILENO, message, sizeof message - 1));
  ::_exit(127);
}

// Reads both pipes to their end, whichever has data first.
void readBoth(int outFd, int errFd, std::string& out, std::string& err) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  int open = (outFd >= 0) + (errFd >= 0);
  char buffer[4096];
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        fds[i].fd = -1;  // poll passes over a negative descriptor
        --open;
      }
    }
  }
}

}  // namespace

RunResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory, const RunOptions& options) {
  RunResult result{"", "", -1};
  // Absolute before the child changes directory, so a relative path means the caller's.
  const std::string programPath = std::filesystem::absolute(program).string();
  std::vector<std::string> argvTexts{program};
  argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : argvTexts) argv.push_back(text.data());
  argv.push_back(nullptr);

  const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  Pipe out;
  Pipe err;
  if (input < 0 || !out.ok() || !err.ok()) {
    ADD_FAILURE() << "runProcess: cannot set up the child's streams: " << std::strerror(errno);
    if (input >= 0) ::close(input);
    return result;
  }
  // Closed before the fork, so the child can never see a reader on its standard output.
  if (options.stdoutReaderGone) out.closeRead();

  const pid_t pid = ::fork();
  if (pid == 0) {
    startChild(programPath.c_str(), argv.data(), workingDirectory.c_str(), input, out.write,
               err.write, options.closeStdout);
  }
  ::close(input);
  out.closeWrite();
  err.closeWrite();
  if (pid < 0) {
    ADD_FAILURE() << "runProcess: fork: " << std::strerror(errno);
    return result;
  }

  readBoth(out.read, err.read, result.out, result.err);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      ADD_FAILURE() << "runProcess: waitpid: " << std::strerror(errno);
      return result;
    }
  }
  if (WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.status = 128 + WTERMSIG(status);
  }
  return result;
}
