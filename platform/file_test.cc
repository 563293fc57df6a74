/*
 * Exercises createAndWrite against a fresh temporary directory holding an empty models
 * subdirectory. The tests cover exact bytes, truncation, a UTF-8 file name and the one-line error
 * for a missing directory.
 */
#include "file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

class CreateAndWriteTest : public testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps concurrent runs apart, and any leftover directory of the same name is
    // removed first.
    directory_ = std::filesystem::temp_directory_path() /
                 ("mivet-file-test-" + std::to_string(std::random_device()()));
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_ / "models");
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // The path with forward slashes whatever the system, as mivet passes it on.
  std::string pathOf(const std::string& name) const {
    return directory_.generic_string() + "/models/" + name;
  }

  static std::string contentsOf(const std::string& path) {
    // Binary mode makes a CR LF in the file read back exactly as written on every system.
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path directory_;
};

TEST_F(CreateAndWriteTest, WritesTheBytesUnchanged) {
  const std::string path = pathOf("user.go");
  using namespace std::string_literals;
  // The s literal keeps the NUL and the bytes after it, where a plain char literal would end at
  // the NUL. The CR LF and the non-UTF-8 byte check that nothing is translated.
  const std::string bytes = "package models\n\nline\r\nnul\0end\xff"s;
  EXPECT_EQ(file::createAndWrite(path, bytes), std::nullopt);
  EXPECT_EQ(contentsOf(path), bytes);
}

TEST_F(CreateAndWriteTest, TruncatesAnExistingFile) {
  const std::string path = pathOf("user.go");
  // 10000 bytes are written, then 6: without truncation, the file would keep the old tail after
  // "short\n".
  ASSERT_EQ(file::createAndWrite(path, std::string(10000, 'x')), std::nullopt);
  EXPECT_EQ(file::createAndWrite(path, "short\n"), std::nullopt);
  EXPECT_EQ(contentsOf(path), "short\n");
}

TEST_F(CreateAndWriteTest, TakesANonAsciiName) {
  const std::string name = "\xc3\xa9t\xc3\xa9_\xe4\xb8\xad\xe6\x96\x87.go";  // été_中文.go
  EXPECT_EQ(file::createAndWrite(pathOf(name), "x"), std::nullopt);
  // Building the path from a u8string makes std::filesystem read the bytes as UTF-8, whatever the
  // system's narrow encoding.
  EXPECT_TRUE(std::filesystem::exists(
      directory_ / "models" / std::filesystem::path(std::u8string(name.begin(), name.end()))));
}

TEST_F(CreateAndWriteTest, ReportsAMissingDirectoryOnOneLine) {
  const std::string path = directory_.generic_string() + "/missing/user.go";
  const std::optional<std::string> failure = file::createAndWrite(path, "x");
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(failure->empty());
  // It is printed inside a line of mivet's own, so it may hold no line end nor end one.
  EXPECT_EQ(failure->find_first_of("\r\n"), std::string::npos) << *failure;
  EXPECT_NE(failure->back(), '.') << *failure;
  EXPECT_NE(failure->back(), ' ') << *failure;
  // The failed open must not create the missing directory.
  EXPECT_FALSE(std::filesystem::exists(directory_ / "missing"));
}

}  // namespace
