// A named set of command-line options, parsed from an argument list in the usual way of
// single-word options: "-name=value", "--name=value", or "-name value"; "--" ends the options,
// and so does the first argument that is not one.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace options {

enum class Outcome { succeeded, helpRequested, failed };

struct ParseResult {
  Outcome outcome;
  // What goes to standard error: the error line and the usage summary, the usage summary alone
  // for a help request, nothing on success.
  std::string report;
};

class OptionSet {
 public:
  explicit OptionSet(std::string name) : name_(std::move(name)) {}

  OptionSet(const OptionSet&) = delete;
  OptionSet& operator=(const OptionSet&) = delete;

  // Defines a string option and returns the reference to its value, which holds
  // `defaultValue` until the parse assigns to it. The reference lives as long as the set.
  const std::string& defineString(std::string name, std::string defaultValue,
                                  std::string description);

  // Parses `arguments` and returns the outcome with its report, writing nothing: this is what
  // the exit-on-error parse builds on, and what tests call.
  ParseResult tryParse(std::span<const std::string> arguments);

  // The exit-on-error parse: returns only when the arguments parse. On an error or a help
  // request it writes the report to standard error and ends the process with status 2.
  void parse(std::span<const std::string> arguments);

  // The usage summary: a heading naming the set, then each option with its description.
  std::string usage() const;

 private:
  struct StringOption {
    std::string name;
    std::string description;
    std::string value;
  };

  // Handles the option at the front of `remaining_`; returns a result when the parse ends there.
  std::optional<ParseResult> parseOne();
  ParseResult fail(std::string message) const;
  StringOption* find(std::string_view name);

  std::string name_;
  // A deque, so that the references handed out by defineString stay valid as options are added.
  std::deque<StringOption> options_;
  std::span<const std::string> remaining_;
};

}  // namespace options
