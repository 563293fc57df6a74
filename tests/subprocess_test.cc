#include "subprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Set by the build: the helper's path, absolute.
const std::string kEchoArgs = ECHO_ARGS_PATH;

// A new empty directory of its own under the temporary directory.
std::filesystem::path freshDirectory() {
  const std::filesystem::path directory = std::filesystem::temp_directory_path() /
                                          ("mivet-test-" + std::to_string(std::random_device()()));
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  return directory;
}

std::string linesOf(const std::vector<std::string>& texts) {
  std::string lines;
  for (const std::string& text : texts) lines += text + "\n";
  return lines;
}

TEST(RunProcessTest, PassesEveryArgumentAndCapturesTheStatus) {
  // Each of these needs quoting, or an escape, on a Windows command line.
  const std::vector<std::string> texts = {
      "plain",
      "",
      "two words",
      "tab\there",
      "\"",
      "a\"b",
      "\\",
      "trailing\\",
      "trailing and blank\\",
      "a\\\"b",
      "a\\\\\"b",
      "\\\\server\\share\\",
      "--table=user",
      "./models/user.go",
      "\xc3\xa9",                  // é
      "\xe4\xb8\xad\xe6\x96\x87",  // 中文
      "\xf0\x9f\x98\x80",          // beyond the BMP: a surrogate pair in UTF-16
      "  ",
  };
  std::vector<std::string> arguments = {"7", "done"};
  arguments.insert(arguments.end(), texts.begin(), texts.end());
  const RunResult result = runProcess(kEchoArgs, arguments, "");
  EXPECT_EQ(result.out, linesOf(texts));
  EXPECT_EQ(result.err, "done");
  EXPECT_EQ(result.status, 7);
}

TEST(RunProcessTest, ReadsBothStreamsAtOnce) {
  // Far more on each stream than a pipe holds, written by turns: a runner that read one stream
  // to its end before the other would never get there.
  constexpr int kLines = 256;
  std::string out;
  std::string err;
  for (int i = 1; i <= kLines; ++i) {
    for (auto [stream, sink] : {std::pair{"out ", &out}, std::pair{"err ", &err}}) {
      std::string line = stream + std::to_string(i);
      line.resize(1023, '.');
      *sink += line + "\n";
    }
  }
  const RunResult result = runProcess(kEchoArgs, {"--fill", std::to_string(kLines)}, "");
  EXPECT_TRUE(result.out == out) << result.out.size() << " bytes instead of " << out.size();
  EXPECT_TRUE(result.err == err) << result.err.size() << " bytes instead of " << err.size();
  EXPECT_EQ(result.status, 0);
}

TEST(RunProcessTest, RunsInTheWorkingDirectory) {
  const std::filesystem::path directory = freshDirectory();
  std::filesystem::create_directory(directory / "models");
  const RunResult result =
      runProcess(kEchoArgs, {"--create", "./models/made.txt"}, directory.string());
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(std::filesystem::exists(directory / "models" / "made.txt"));
  std::filesystem::remove_all(directory);
}

struct GoneCase {
  const char* name;
  RunOptions options;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class StdoutGoneTest : public testing::TestWithParam<GoneCase> {};

// The write to standard output fails; the child still writes its error line and exits with
// its own status.
TEST_P(StdoutGoneTest, ChildCarriesOn) {
  const RunResult result = runProcess(kEchoArgs, {"5", "after", "lost"}, "", GetParam().options);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "after");
  EXPECT_EQ(result.status, 5);
}

INSTANTIATE_TEST_SUITE_P(Options, StdoutGoneTest,
                         testing::Values(GoneCase{"Closed", {.closeStdout = true}},
                                         GoneCase{"ReaderGone", {.stdoutReaderGone = true}}),
                         [](const testing::TestParamInfo<GoneCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
