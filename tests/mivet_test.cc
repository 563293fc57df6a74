// End-to-end tests: the built mivet binary runs as a child process in a fresh directory, and
// its standard output, standard error, exit status and files are compared byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model_text.h"
#include "subprocess.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// A plain constant rather than only a preprocessor branch, so the POSIX-only checks below still
// compile on Windows and are skipped at run time.
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

// What a run with no arguments must print on standard output with status 0, compared byte for
// byte, including the blank after "Usage:" and "Available Commands:".
constexpr char kUsageText[] =
    "Usage: \n"
    "skarn [command]\n"
    "\n"
    "Available Commands: \n"
    "  create      create a config file\n";

// Printed on standard output with status 0 whenever create ends up with no table name: no flag, an
// empty value, a bare word, or a flag placed after "--".
constexpr char kCreateHelp[] =
    "please supply a config file name\n"
    "\n"
    "Usage: \n"
    "skarn create [flag]\n"
    "\n"
    "Available Flags: \n"
    "  --table      config file\n"
    "\n"
    "Example: \n"
    "  mivet create --table=user\n";

// On standard error with status 2: after the error line for an option error, and alone for a help
// request.
constexpr char kOptionsUsage[] =
    "Usage of create:\n  -table string\n    \ttable config file name\n";

// Test names are UTF-8 whatever the system's code page.
fs::path utf8Path(const std::string& name) {
  // Built from UTF-8 code units, so that a name such as "été.go" is not read through the narrow
  // code page on Windows.
  return fs::path(std::u8string(name.begin(), name.end()));
}

std::string readFile(const fs::path& path) {
  // Binary, so a '\r' in the file reaches the comparison untranslated; a file that cannot be
  // opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text) {
  // Binary and truncating, so the bytes on disk are exactly `text`.
  std::ofstream(path, std::ios::binary) << text;
}

// Every path below `root`, relative to it, so that a test can tell that nothing else appeared.
std::vector<std::string> treeOf(const fs::path& root) {
  std::vector<std::string> entries;
  // Directories are listed as entries too, so a run that writes models/user.go gives {"models",
  // "models/user.go"}.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // generic_string gives forward slashes on Windows too, so the expected lists can be written
    // once for both systems.
    entries.push_back(fs::relative(entry.path(), root).generic_string());
  }
  // Sorted, because the directory iterator gives no fixed order.
  std::sort(entries.begin(), entries.end());
  return entries;
}

class MivetTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    // A random suffix keeps concurrent test runs from sharing a directory.
    dir_ = fs::temp_directory_path() / ("mivet-test-" + std::to_string(seed()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(dir_, ignored);
  }

  // Not done in SetUp: the write-failure cases decide for themselves whether models/ exists.
  void makeModels() { fs::create_directory(dir_ / "models"); }

  // Runs mivet with `arguments` after the program path.
  RunResult mivet(const std::vector<std::string>& arguments, const RunOptions& options = {}) {
    // The test directory is the child's working directory, so the "./models/..." paths that mivet
    // uses land inside it.
    return runProcess(MIVET_BINARY, arguments, dir_.string(), options);
  }

  fs::path dir_;
};

// The runs that end before any file is touched: what they print and their status.
struct OutputCase {
  std::vector<std::string> arguments;
  std::string out;
  std::string err;
  int status;
};

// gtest prints this in place of the parameter; brackets make empty and blank arguments visible,
// e.g. "[create ]".
void PrintTo(const OutputCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) *os << "[" << argument << "]";
}

class MivetOutputTest : public MivetTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(MivetOutputTest, PrintsTheExpectedTextsAndWritesNoFile) {
  makeModels();
  const RunResult result = mivet(GetParam().arguments);
  EXPECT_EQ(result.out, GetParam().out);
  EXPECT_EQ(result.err, GetParam().err);
  EXPECT_EQ(result.status, GetParam().status);
  // Only the directory made above: none of these runs may create a file.
  EXPECT_EQ(treeOf(dir_), std::vector<std::string>{"models"});
}

// The word goes first, so invalidCommand("make", "\"make\"", {"create", "--table=user"}) runs
// "make create --table=user" and expects "\"make\" is not valid command.\n" on standard output
// with status 2. The quoted form escapes control characters (a tab as \t, ESC as \x1b) but keeps
// "é" as it is.
OutputCase invalidCommand(std::string word, std::string quoted,
                          std::vector<std::string> rest = {}) {
  rest.insert(rest.begin(), word);
  return {std::move(rest), quoted + " is not valid command.\n", "", 2};
}

// The error goes to standard error and standard output stays empty, the reverse of invalidCommand.
OutputCase optionError(std::vector<std::string> arguments, const std::string& line) {
  arguments.insert(arguments.begin(), "create");
  return {std::move(arguments), "", line + "\n" + kOptionsUsage, 2};
}

OutputCase helpRequest(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "create");
  return {std::move(arguments), "", kOptionsUsage, 2};
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, MivetOutputTest,
    testing::Values(OutputCase{{}, kUsageText, "", 0}, OutputCase{{"create"}, kCreateHelp, "", 0},
                    OutputCase{{"create", "--table="}, kCreateHelp, "", 0},
                    OutputCase{{"create", "-table", ""}, kCreateHelp, "", 0},
                    OutputCase{{"create", "user"}, kCreateHelp, "", 0},
                    OutputCase{{"create", "--", "-table=user"}, kCreateHelp, "", 0},
                    invalidCommand("Create", "\"Create\""), invalidCommand("CREATE", "\"CREATE\""),
                    invalidCommand("create ", "\"create \""), invalidCommand("", "\"\""),
                    invalidCommand("--table=user", "\"--table=user\""),
                    invalidCommand("-h", "\"-h\""),
                    invalidCommand("make", "\"make\"", {"create", "--table=user"}),
                    invalidCommand("cr\teate\x1b", "\"cr\\teate\\x1b\""),
                    invalidCommand("cr\u00e9er", "\"cr\u00e9er\""),
                    optionError({"-x"}, "flag provided but not defined: -x"),
                    optionError({"--table=user", "-y"}, "flag provided but not defined: -y"),
                    optionError({"-Table=a"}, "flag provided but not defined: -Table"),
                    optionError({"-table"}, "flag needs an argument: -table"),
                    optionError({"---x"}, "bad flag syntax: ---x"),
                    optionError({"--=x"}, "bad flag syntax: --=x"), helpRequest({"-h"}),
                    helpRequest({"--help"}), helpRequest({"-table=x", "-help=1"})));

// The runs that write a model file: the echo line, the file's name and its bytes.
struct ModelCase {
  std::vector<std::string> arguments;
  std::string echoed;    // the table name as the echo line quotes it
  std::string fileName;  // below models/
  // The text between "Get" and "Table" in the model. Only the first character is raised to upper
  // case, and only when it has an upper case: "order_item" gives "Order_item" and "été" gives
  // "Été", while "1user", "_user" and "中文" stay as they are.
  std::string functionNamePart;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.fileName; }

class MivetModelTest : public MivetTest, public testing::WithParamInterface<ModelCase> {};

TEST_P(MivetModelTest, EchoesTheNameAndWritesTheModelFile) {
  makeModels();
  const RunResult result = mivet(GetParam().arguments);
  EXPECT_EQ(result.out, "your input is " + GetParam().echoed + ".\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  // Exactly one new file: nothing else may be written.
  EXPECT_EQ(treeOf(dir_), (std::vector<std::string>{"models", "models/" + GetParam().fileName}));
  // Through utf8Path, so the non-ASCII names are found on Windows as well.
  EXPECT_EQ(readFile(dir_ / "models" / utf8Path(GetParam().fileName)),
            expectedModelText(GetParam().functionNamePart));
}

// The third case gives the flag twice and expects the last value, "order_item", to win.
INSTANTIATE_TEST_SUITE_P(
    TableNames, MivetModelTest,
    testing::Values(ModelCase{{"create", "--table=user"}, "\"user\"", "user.go", "User"},
                    ModelCase{{"create", "-table", "user"}, "\"user\"", "user.go", "User"},
                    ModelCase{{"create", "-table=a", "--table", "order_item"},
                              "\"order_item\"",
                              "order_item.go",
                              "Order_item"},
                    ModelCase{{"create", "--table=User"}, "\"User\"", "User.go", "User"},
                    ModelCase{{"create", "--table=1user"}, "\"1user\"", "1user.go", "1user"},
                    ModelCase{{"create", "--table=_user"}, "\"_user\"", "_user.go", "_user"},
                    ModelCase{{"create", "--table= "}, "\" \"", " .go", " "},
                    ModelCase{{"create", "--table=a=b"}, "\"a=b\"", "a=b.go", "A=b"},
                    ModelCase{{"create", "--table=\u00e9t\u00e9"},
                              "\"\u00e9t\u00e9\"",
                              "\u00e9t\u00e9.go",
                              "\u00c9t\u00e9"},
                    ModelCase{{"create", "--table=\u4e2d\u6587"},
                              "\"\u4e2d\u6587\"",
                              "\u4e2d\u6587.go",
                              "\u4e2d\u6587"}));

// Pins the length apart from expectedModelText, so a change made to both the tool and that helper
// alike still shows up.
TEST_F(MivetTest, ModelFileIs305BytesFor_user) {
  makeModels();
  ASSERT_EQ(mivet({"create", "--table=user"}).status, 0);
  EXPECT_EQ(fs::file_size(dir_ / "models" / "user.go"), 305u);
}

TEST_F(MivetTest, ExistingLongerFileIsReplacedExactly) {
  makeModels();
  // A file longer than the model: the run must truncate it, not only overwrite its start.
  writeFile(dir_ / "models" / "user.go", std::string(4096, 'x'));
  ASSERT_EQ(mivet({"create", "--table=user"}).status, 0);
  // A second run replaces what the first one wrote, with the same result.
  ASSERT_EQ(mivet({"create", "--table=user"}).status, 0);
  EXPECT_EQ(readFile(dir_ / "models" / "user.go"), expectedModelText("User"));
}

TEST_F(MivetTest, TableNameWithSeparatorWritesBelowAnExistingDirectory) {
  makeModels();
  fs::create_directory(dir_ / "models" / "sub");
  // The slash is kept in the path, so the file goes into the existing models/sub, and the name
  // part stays "Sub/user".
  const RunResult result = mivet({"create", "--table=sub/user"});
  EXPECT_EQ(result.out, "your input is \"sub/user\".\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(readFile(dir_ / "models" / "sub" / "user.go"), expectedModelText("Sub/user"));
}

// The failures to write: the echo line, then one line on standard error, and status 1.
struct WriteFailureCase {
  std::string name;
  // Sets up the test directory before the run; noModelsDirectory leaves it empty.
  void (*prepare)(const fs::path& dir);
  std::string table;
  std::string reasonOnPosix;  // the system's text for the error
};

void noModelsDirectory(const fs::path&) {}
void modelsDirectory(const fs::path& dir) { fs::create_directory(dir / "models"); }
// A non-empty directory where the file would go, so the run can neither open it for writing nor
// remove it.
void directoryAtPath(const fs::path& dir) { fs::create_directories(dir / "models/user.go/keep"); }

void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }

class MivetWriteFailureTest : public MivetTest,
                              public testing::WithParamInterface<WriteFailureCase> {};

TEST_P(MivetWriteFailureTest, ReportsTheFailureAndChangesNothing) {
  const WriteFailureCase& c = GetParam();
  c.prepare(dir_);
  // Taken after prepare, so the check at the end shows that a failed run neither creates nor
  // removes anything.
  const std::vector<std::string> before = treeOf(dir_);

  const RunResult result = mivet({"create", "--table=" + c.table});
  EXPECT_EQ(result.out, "your input is \"" + c.table + "\".\n");
  const std::string prefix = "cannot write \"./models/" + c.table + ".go\": ";
  EXPECT_EQ(result.err.substr(0, prefix.size()), prefix);
  if (kOnWindows) {
    // The system's wording varies on Windows, so only its presence is checked: more than the
    // prefix plus the final newline.
    EXPECT_GT(result.err.size(), prefix.size() + 1) << "the system's reason is missing";
  } else {
    EXPECT_EQ(result.err.substr(prefix.size()), c.reasonOnPosix + "\n");
  }
  // Holds on Windows too, so any carriage return in the system's text has to be dropped.
  EXPECT_EQ(result.err.find('\r'), std::string::npos);
  EXPECT_EQ(result.err.back(), '\n');
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(treeOf(dir_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, MivetWriteFailureTest,
    testing::Values(WriteFailureCase{"no_models_directory", noModelsDirectory, "user",
                                     "No such file or directory"},
                    WriteFailureCase{"missing_subdirectory", modelsDirectory, "sub/user",
                                     "No such file or directory"},
                    WriteFailureCase{"directory_at_path", directoryAtPath, "user",
                                     "Is a directory"},
                    WriteFailureCase{"name_too_long", modelsDirectory, std::string(300, 'n'),
                                     "File name too long"}),
    [](const testing::TestParamInfo<WriteFailureCase>& info) { return info.param.name; });

struct BrokenOutputCase {
  std::string name;
  RunOptions options;
};

void PrintTo(const BrokenOutputCase& c, std::ostream* os) { *os << c.name; }

class MivetBrokenOutputTest : public MivetTest,
                              public testing::WithParamInterface<BrokenOutputCase> {};

TEST_P(MivetBrokenOutputTest, RunGoesOnWithItsUsualStatus) {
  makeModels();
  // A standard output that cannot be written must leave the status as usual: 0 for usage and help,
  // and 2 for an invalid command.
  EXPECT_EQ(mivet({}, GetParam().options).status, 0);
  EXPECT_EQ(mivet({"create"}, GetParam().options).status, 0);
  EXPECT_EQ(mivet({"make"}, GetParam().options).status, 2);

  const RunResult result = mivet({"create", "--table=user"}, GetParam().options);
  // The lost echo line is not reported on standard error, and the model file is still written.
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(readFile(dir_ / "models" / "user.go"), expectedModelText("User"));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, MivetBrokenOutputTest,
    testing::Values(BrokenOutputCase{"stdout_closed", {.closeStdout = true}},
                    BrokenOutputCase{"stdout_reader_gone", {.stdoutReaderGone = true}}),
    [](const testing::TestParamInfo<BrokenOutputCase>& info) { return info.param.name; });

// The cases below need POSIX: symbolic links to device files and permission bits have no
// counterpart that the Windows build can be tested with.
#define SKIP_ON_WINDOWS() \
  if (kOnWindows) GTEST_SKIP() << "POSIX only: no counterpart on Windows"

TEST_F(MivetTest, WriteThatFailsIsReported) {
  SKIP_ON_WINDOWS();
  makeModels();
  // Opening through the link succeeds, and each write to /dev/full fails with ENOSPC, so this
  // covers a failure after the open.
  fs::create_symlink("/dev/full", dir_ / "models" / "user.go");
  const RunResult result = mivet({"create", "--table=user"});
  EXPECT_EQ(result.out, "your input is \"user\".\n");
  EXPECT_EQ(result.err, "cannot write \"./models/user.go\": No space left on device\n");
  EXPECT_EQ(result.status, 1);
}

TEST_F(MivetTest, NewFileGetsTheModeAllowedByTheUmask) {
  SKIP_ON_WINDOWS();
  makeModels();
  // The child inherits this process's umask, which is restored right after the run. With 022 a
  // file created with mode 0666 ends up as 0666 & ~0022 = 0644, which is the set of bits checked
  // below.
  const mode_t previous = ::umask(022);
  const RunResult result = mivet({"create", "--table=user"});
  ::umask(previous);
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(fs::status(dir_ / "models" / "user.go").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(MivetTest, ExistingFileKeepsItsMode) {
  SKIP_ON_WINDOWS();
  makeModels();
  const fs::path model = dir_ / "models" / "user.go";
  writeFile(model, "old");
  // 0600, which the umask alone would never give, so the check below shows that the existing
  // file's mode is kept.
  fs::permissions(model, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(mivet({"create", "--table=user"}).status, 0);
  EXPECT_EQ(fs::status(model).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(model), expectedModelText("User"));
}

TEST_F(MivetTest, NoOutputHoldsACarriageReturn) {
  makeModels();
  // Covers every kind of run: usage, help, an invalid command, an option error and a written
  // model.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"create"}, {"make"}, {"create", "-x"}, {"create", "--table=user"}}) {
    const RunResult result = mivet(arguments);
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
    EXPECT_EQ(result.err.find('\r'), std::string::npos);
  }
  // The model file must use bare "\n" line ends too, on every system.
  EXPECT_EQ(readFile(dir_ / "models" / "user.go").find('\r'), std::string::npos);
}

}  // namespace
