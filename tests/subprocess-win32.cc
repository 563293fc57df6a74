#include "subprocess.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "utf8.h"

namespace {

std::wstring wide(std::string_view text) {
  const std::u16string units = utf8::toUtf16(text);
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return std::wstring(units.begin(), units.end());
}

// Appends `argument` so that CommandLineToArgvW gives it back: backslashes count only before a
// quote, where each one is doubled and the quote gets one of its own.
void appendQuoted(std::wstring& commandLine, const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    commandLine += argument;
    return;
  }
  commandLine += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') backslashes = backslashes * 2 + 1;
    commandLine.append(backslashes, L'\\');
    backslashes = 0;
    commandLine += c;
  }
  // The closing quote follows: backslashes before it are doubled too.
  commandLine.append(backslashes * 2, L'\\');
  commandLine += L'"';
}

// Element 0 is split by other rules, with no escapes: a quoted path stays whole, and a path never
// holds a quote.
std::wstring commandLineOf(const std::string& program, const std::vector<std::string>& arguments) {
  std::wstring commandLine = L"\"" + wide(program) + L"\"";
  for (const std::string& argument : arguments) {
    commandLine += L' ';
    appendQuoted(commandLine, wide(argument));
  }
  return commandLine;
}

class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }
  HANDLE get() const { return handle_; }
  HANDLE* out() { return &handle_; }
  void reset() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

// A pipe whose write end the child inherits; the read end stays with this process. Any child
// started meanwhile would inherit the write end too, which is why runs are not made in parallel.
bool makePipe(Handle& read, Handle& write) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  if (!::CreatePipe(read.out(), write.out(), &inherit, 0)) return false;
  return ::SetHandleInformation(read.get(), HANDLE_FLAG_INHERIT, 0) != 0;
}

void readAll(HANDLE handle, std::string& sink) {
  char buffer[4096];
  DWORD got = 0;
  // The pipe ends (ERROR_BROKEN_PIPE) once every writer has closed its end.
  while (::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0)
    sink.append(buffer, got);
}

}  // namespace

RunResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory, const RunOptions& options) {
  RunResult result{"", "", -1};
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle input(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr));
  Handle outRead, outWrite, errRead, errWrite;
  if (input.get() == INVALID_HANDLE_VALUE || !makePipe(outRead, outWrite) ||
      !makePipe(errRead, errWrite)) {
    ADD_FAILURE() << "runProcess: cannot set up the child's streams: error " << ::GetLastError();
    return result;
  }
  // Closed before the child starts, so it can never see a reader on its standard output.
  if (options.stdoutReaderGone) outRead.reset();

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.get();
  startup.hStdOutput = options.closeStdout ? nullptr : outWrite.get();
  startup.hStdError = errWrite.get();

  std::wstring commandLine = commandLineOf(program, arguments);
  const std::wstring programPath = wide(program);
  const std::wstring directory = wide(workingDirectory);
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &info)) {
    ADD_FAILURE() << "runProcess: cannot start " << program << ": error " << ::GetLastError();
    return result;
  }
  Handle process(info.hProcess);
  Handle thread(info.hThread);
  // Only the child may hold the write ends now, or the reads below would never end.
  input.reset();
  outWrite.reset();
  errWrite.reset();

  // One thread per pipe, so a child that fills one never waits for the other to be read.
  std::thread errReader;
  if (errRead.get() != nullptr)
    errReader = std::thread(readAll, errRead.get(), std::ref(result.err));
  if (outRead.get() != nullptr) readAll(outRead.get(), result.out);
  if (errReader.joinable()) errReader.join();

  DWORD exitCode = 0;
  if (::WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
      !::GetExitCodeProcess(process.get(), &exitCode)) {
    ADD_FAILURE() << "runProcess: cannot wait for " << program << ": error " << ::GetLastError();
    return result;
  }
  result.status = static_cast<int>(exitCode);
  return result;
}
