/*
 * Parses arguments one at a time. tryParse points remaining_ at the list and calls parseOne until
 * that returns a result, and each option met assigns into its value held in options_. parse wraps
 * tryParse, writing the report and exiting on anything but success, while usage and fail build the
 * texts that reports carry.
 */
#include "options.h"

#include "console.h"
#include "process.h"

namespace options {
namespace {

constexpr int kUsageErrorStatus = 2;

}  // namespace

const std::string& OptionSet::defineString(std::string name, std::string defaultValue,
                                           std::string description) {
  options_.push_back({std::move(name), std::move(description), std::move(defaultValue)});
  // The deque keeps this reference valid across later definitions. A duplicate name is not
  // refused, and find matches the first one.
  return options_.back().value;
}

ParseResult OptionSet::tryParse(std::span<const std::string> arguments) {
  remaining_ = arguments;
  while (true) {
    // parseOne consumes at least one argument whenever it returns nothing, so the loop ends.
    if (std::optional<ParseResult> end = parseOne()) return *std::move(end);
  }
}

void OptionSet::parse(std::span<const std::string> arguments) {
  ParseResult result = tryParse(arguments);
  // A help request also falls through to here, exiting with status 2 like an error.
  if (result.outcome == Outcome::succeeded) return;
  console::printError(result.report);
  process::exit(kUsageErrorStatus);
}

// For the single "table" option of the set "create", this gives 17 + 16 + 28 = 61 bytes.
std::string OptionSet::usage() const {
  std::string text = "Usage of " + name_ + ":\n";
  for (const StringOption& option : options_) {
    // With its type word the option never fits before the first tab stop, so the description
    // goes on a line of its own.
    text += "  -" + option.name + " string\n    \t" + option.description + "\n";
  }
  return text;
}

std::optional<ParseResult> OptionSet::parseOne() {
  if (remaining_.empty()) return ParseResult{Outcome::succeeded, {}};
  const std::string_view argument = remaining_.front();
  // "" and "-" end the options without being consumed, like any plain word; later arguments stay
  // unparsed.
  if (argument.size() < 2 || argument[0] != '-') return ParseResult{Outcome::succeeded, {}};
  if (argument == "--") {
    remaining_ = remaining_.subspan(1);
    return ParseResult{Outcome::succeeded, {}};
  }

  // Not empty: "--" alone was handled above.
  std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
  // "---x" leaves "-x" and "-=x" leaves "=x"; both are refused with the argument quoted as typed.
  if (name[0] == '-' || name[0] == '=') {
    return fail("bad flag syntax: " + std::string(argument));
  }
  remaining_ = remaining_.subspan(1);

  std::optional<std::string_view> value;
  // Searching from 1 suffices because name[0] is not '='. The first "=" splits, so "-table=a=b"
  // gives the value "a=b".
  if (const std::size_t equals = name.find('=', 1); equals != std::string_view::npos) {
    value = name.substr(equals + 1);
    name = name.substr(0, equals);
  }

  StringOption* option = find(name);
  if (option == nullptr) {
    // help and h count only when no option of that name is defined, and any value given with them
    // is ignored.
    if (name == "help" || name == "h") return ParseResult{Outcome::helpRequested, usage()};
    return fail("flag provided but not defined: -" + std::string(name));
  }
  if (!value) {
    if (remaining_.empty()) return fail("flag needs an argument: -" + std::string(name));
    // The next argument is taken whatever it looks like, so "-table -x" sets the value "-x".
    value = remaining_.front();
    remaining_ = remaining_.subspan(1);
  }
  // A repeated option overwrites the earlier value, so the last one wins.
  option->value = *value;
  return std::nullopt;
}

ParseResult OptionSet::fail(std::string message) const {
  return {Outcome::failed, std::move(message) + "\n" + usage()};
}

OptionSet::StringOption* OptionSet::find(std::string_view name) {
  for (StringOption& option : options_) {
    // The match is exact and case-sensitive: "-Table" and "-tab" are undefined.
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace options
