#include "console.h"
#include "process.h"

namespace {

void printUsage() {
  console::printLine("Usage: ");
  console::printLine("skarn [command]");
  console::print("\n");
  console::printLine("Available Commands: ");
  console::printLine("  create      create a config file");
}

}  // namespace

int main(int argc, char** argv) {
  process::ignoreBrokenPipe();
  static_cast<void>(process::argumentVector(argc, argv));
  printUsage();
  return 0;
}
