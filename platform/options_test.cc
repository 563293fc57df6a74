/*
 * Runs the create option set, defined as mivet defines it, over a table of argument lists. Each
 * case checks the outcome, the table value on success and the report otherwise. Further tests
 * check the usage text, the default value and the exiting parse, which runs in child processes.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using options::Outcome;

constexpr char kUsage[] = "Usage of create:\n  -table string\n    \ttable config file name\n";

// One argument list and what it must yield. table is checked only on success and report only on
// failure, where the test appends the LF and the usage itself.
struct ParseCase {
  std::vector<std::string> arguments;
  Outcome outcome;
  std::string table;   // the value after a parse that succeeded
  std::string report;  // what goes to standard error, without the usage summary after it
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  // Brackets make empty arguments and spaces visible when a case fails.
  for (const std::string& argument : c.arguments) *os << "[" << argument << "]";
}

class CreateOptionsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CreateOptionsTest, ParsesAsTheUserExpects) {
  options::OptionSet set("create");
  const std::string& table = set.defineString("table", "", "table config file name");
  // A fresh set per case keeps any value from carrying over to the next case.
  const options::ParseResult result = set.tryParse(GetParam().arguments);

  EXPECT_EQ(result.outcome, GetParam().outcome);
  switch (GetParam().outcome) {
    case Outcome::succeeded:
      EXPECT_EQ(table, GetParam().table);
      EXPECT_EQ(result.report, "");
      break;
    case Outcome::helpRequested:
      EXPECT_EQ(result.report, kUsage);
      break;
    case Outcome::failed:
      // The report is the error line, one LF, then the whole usage summary.
      EXPECT_EQ(result.report, GetParam().report + "\n" + kUsage);
      break;
  }
}

// ok, help and error shorten the case table; fields a case does not use stay empty.
ParseCase ok(std::vector<std::string> arguments, std::string table) {
  return {std::move(arguments), Outcome::succeeded, std::move(table), ""};
}
ParseCase help(std::vector<std::string> arguments) {
  return {std::move(arguments), Outcome::helpRequested, "", ""};
}
ParseCase error(std::vector<std::string> arguments, std::string line) {
  return {std::move(arguments), Outcome::failed, "", std::move(line)};
}

// The groups cover the following. A value may come after "=", from the next argument, or empty,
// and the last repeat wins. "--", a plain word, "-" or "" stop the options, so later ones are
// ignored. A value after "-table" is taken even when it looks like an option. Undefined names,
// case included, fail, and a third dash or a leading "=" is bad syntax. h and help, with one dash
// or two, request help even after a valid option.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CreateOptionsTest,
    testing::Values(
        ok({}, ""), ok({"-table=user"}, "user"), ok({"--table=user"}, "user"),
        ok({"-table", "user"}, "user"), ok({"--table", "user"}, "user"), ok({"-table="}, ""),
        ok({"-table=a", "-table=b"}, "b"), ok({"-table=a=b"}, "a=b"), ok({"-table", "-x"}, "-x"),
        ok({"-table", ""}, ""), ok({"-table", "--"}, "--"), ok({"-table", "-h"}, "-h"),
        ok({"--", "-table=user"}, ""), ok({"-table=user", "--", "-x"}, "user"),
        ok({"user", "-table=user"}, ""), ok({"-", "-table=user"}, ""), ok({"", "-table=user"}, ""),
        ok({"-table=user", "plain", "-x"}, "user"), ok({"-table= "}, " "),
        ok({"-table=\xff\xfe"}, "\xff\xfe"), error({"-table"}, "flag needs an argument: -table"),
        error({"--table=a", "-table"}, "flag needs an argument: -table"),
        error({"-x"}, "flag provided but not defined: -x"),
        error({"--x=1"}, "flag provided but not defined: -x"),
        error({"-Table=a"}, "flag provided but not defined: -Table"),
        error({"-H"}, "flag provided but not defined: -H"),
        error({"-tab"}, "flag provided but not defined: -tab"),
        error({"-table=x", "-y"}, "flag provided but not defined: -y"),
        error({"-\xff"}, "flag provided but not defined: -\xff"),
        error({"---x"}, "bad flag syntax: ---x"), error({"-=x"}, "bad flag syntax: -=x"),
        error({"--=x"}, "bad flag syntax: --=x"),
        error({"---table=a"}, "bad flag syntax: ---table=a"), help({"-h"}), help({"-help"}),
        help({"--h"}), help({"--help"}), help({"-h=1"}), help({"-table=x", "-h"})));

TEST(OptionSetTest, UsageSummaryShowsTheOptionAndItsDescription) {
  options::OptionSet set("create");
  set.defineString("table", "", "table config file name");
  EXPECT_EQ(set.usage(), kUsage);
  EXPECT_EQ(set.usage().size(), 61u);
}

TEST(OptionSetTest, ValueHoldsTheDefaultUntilAssigned) {
  options::OptionSet set("create");
  const std::string& table = set.defineString("table", "users", "table config file name");
  EXPECT_EQ(table, "users");
  const std::vector<std::string> arguments = {"-table=orders"};
  // parse returns normally on success, so the value can be read afterwards.
  set.parse(arguments);
  EXPECT_EQ(table, "orders");
}

using OptionSetDeathTest = testing::Test;

// EXPECT_EXIT runs the parse in a child process and matches the regex against its standard error.
TEST_F(OptionSetDeathTest, ErrorWritesTheReportAndExitsWithTwo) {
  options::OptionSet set("create");
  set.defineString("table", "", "table config file name");
  const std::vector<std::string> arguments = {"-table=user", "-x"};
  // The valid option before it does not stop the unknown one from failing the whole parse.
  EXPECT_EXIT(set.parse(arguments), testing::ExitedWithCode(2),
              "^flag provided but not defined: -x\nUsage of create:\n");
}

TEST_F(OptionSetDeathTest, HelpRequestWritesTheUsageAloneAndExitsWithTwo) {
  options::OptionSet set("create");
  set.defineString("table", "", "table config file name");
  const std::vector<std::string> arguments = {"--help"};
  // Help exits with 2 as well, with no error line before the usage.
  EXPECT_EXIT(set.parse(arguments), testing::ExitedWithCode(2), "^Usage of create:\n  -table");
}

}  // namespace
