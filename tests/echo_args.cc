// Test helper, run through the platform layer so that a run shows what mivet itself would
// receive and write.
//
//   echo_args STATUS ERROR [ARGUMENT...]
//       writes each ARGUMENT on a line of its own to standard output, then ERROR to standard
//       error; exits with STATUS.
//   echo_args --fill COUNT
//       writes the lines "out 1" to "out COUNT" to standard output and "err 1" to "err COUNT" to
//       standard error, taking turns line by line.
//   echo_args --create PATH
//       creates PATH holding "created\n"; on failure writes the system's text to standard error
//       and exits with 1.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console.h"
#include "file.h"
#include "process.h"

namespace {

std::string fillLine(const std::string& stream, int number) {
  std::string line = stream + " " + std::to_string(number);
  line.resize(1023, '.');
  return line + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  process::ignoreBrokenPipe();
  const std::vector<std::string> arguments = process::argumentVector(argc, argv);
  if (arguments.size() == 3 && arguments[1] == "--create") {
    const std::optional<std::string> failure = file::createAndWrite(arguments[2], "created\n");
    if (failure) console::printError(*failure + "\n");
    process::exit(failure ? 1 : 0);
  }
  if (arguments.size() == 3 && arguments[1] == "--fill") {
    const int count = std::atoi(arguments[2].c_str());
    for (int i = 1; i <= count; ++i) {
      console::print(fillLine("out", i));
      console::printError(fillLine("err", i));
    }
    process::exit(0);
  }
  if (arguments.size() < 3) {
    console::printError(
        "usage: echo_args STATUS ERROR [ARGUMENT...] | --fill COUNT | --create PATH\n");
    process::exit(64);
  }
  for (std::size_t i = 3; i < arguments.size(); ++i) console::printLine(arguments[i]);
  console::printError(arguments[2]);
  process::exit(std::atoi(arguments[1].c_str()));
}
