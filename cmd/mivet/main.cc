// mivet: scaffolds the table-configuration source file of one table for the `models` package
// of a Go application.
//
//   mivet create --table=user    writes ./models/user.go
#include <span>
#include <string>
#include <vector>

#include "console.h"
#include "model_file.h"
#include "options.h"
#include "process.h"
#include "quote.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kWriteFailed = 1;
constexpr int kInvalidCommand = 2;

void printUsage() {
  console::printLine("Usage: ");
  console::printLine("skarn [command]");
  console::print("\n");
  console::printLine("Available Commands: ");
  console::printLine("  create      create a config file");
}

void printCreateHelp() {
  console::printLine("please supply a config file name");
  console::print("\n");
  console::printLine("Usage: ");
  console::printLine("skarn create [flag]");
  console::print("\n");
  console::printLine("Available Flags: ");
  console::printLine("  --table      config file");
  console::print("\n");
  console::printLine("Example: ");
  console::printLine("  mivet create --table=user");
}

}  // namespace

int main(int argc, char** argv) {
  process::ignoreBrokenPipe();
  const std::vector<std::string> args = process::argumentVector(argc, argv);
  if (args.size() <= 1) {
    printUsage();
    return kSuccess;
  }

  options::OptionSet create("create");
  const std::string& createFlag = create.defineString("table", "", "table config file name");

  const std::string& command = args[1];
  if (command != "create") {
    console::print(formatQuoted("%q is not valid command.\n", command));
    return kInvalidCommand;
  }
  create.parse(std::span(args).subspan(2));

  if (createFlag.empty()) {
    printCreateHelp();
    return kSuccess;
  }
  // The echo line goes out before the file is touched, so it shows even when the write fails.
  console::print(formatQuoted("your input is %q.\n", createFlag));
  if (const std::optional<WriteFailure> failure = writeModelFile(createFlag)) {
    console::printError(formatQuoted("cannot write %q: ", failure->path) + failure->reason + "\n");
    return kWriteFailed;
  }
  return kSuccess;
}
