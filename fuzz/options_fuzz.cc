// The create option set, given any argument list, ends in one outcome with the report it owes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"
#include "require.h"

namespace {

using options::Outcome;

constexpr std::string_view kUsage =
    "Usage of create:\n  -table string\n    \ttable config file name\n";

// Each argument ends at a NUL byte, which no real argument can hold; bytes after the last NUL
// make one more. So every list, empty arguments and the empty list included, has an input.
std::vector<std::string> splitArguments(std::string_view input) {
  std::vector<std::string> arguments;
  while (!input.empty()) {
    const std::size_t end = input.find('\0');
    arguments.emplace_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return arguments;
}

bool isArgument(std::string_view text, const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == text) return true;
  }
  return false;
}

// A value can only come whole from an argument, or from after the first "=" of one.
bool isValueOfArgument(std::string_view value, const std::vector<std::string>& arguments) {
  for (const std::string_view argument : arguments) {
    if (argument == value) return true;
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos && argument.substr(equals + 1) == value) return true;
  }
  return false;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool isErrorLine(std::string_view line, const std::vector<std::string>& arguments) {
  constexpr std::string_view kBadSyntax = "bad flag syntax: ";
  if (startsWith(line, kBadSyntax)) return isArgument(line.substr(kBadSyntax.size()), arguments);
  return startsWith(line, "flag provided but not defined: -") ||
         line == "flag needs an argument: -table";
}

bool isErrorReport(std::string_view report, const std::vector<std::string>& arguments) {
  const std::string tail = "\n" + std::string(kUsage);
  if (report.size() < tail.size() || report.substr(report.size() - tail.size()) != tail) {
    return false;
  }
  return isErrorLine(report.substr(0, report.size() - tail.size()), arguments);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments =
      splitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
  options::OptionSet set("create");
  const std::string& table = set.defineString("table", "", "table config file name");
  require(set.usage() == kUsage, "the usage summary names the one option");

  const options::ParseResult result = set.tryParse(arguments);
  switch (result.outcome) {
    case Outcome::succeeded:
      require(result.report.empty(), "a parse that succeeds reports nothing");
      require(table.empty() || isValueOfArgument(table, arguments),
              "the table comes from an argument");
      return 0;
    case Outcome::helpRequested:
      require(result.report == kUsage, "a help request reports the usage alone");
      return 0;
    case Outcome::failed:
      require(isErrorReport(result.report, arguments), "an error reports its line and the usage");
      return 0;
  }
  require(false, "the outcome is one of the three");
  return 0;
}
