/*
 * Checks the three pure parts of the model file. The capitalised name part is compared against a
 * table of cases, the template text against expectedModelText, and the path against fixed strings.
 */
#include "model_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "model_text.h"

namespace {

struct UpperCase {
  std::string table;
  std::string functionNamePart;
};

// gtest prints a case's parameter through this when it fails, showing only the expected name part.
void PrintTo(const UpperCase& c, std::ostream* os) { *os << c.functionNamePart; }

class StrFirstToUpperTest : public testing::TestWithParam<UpperCase> {};

TEST_P(StrFirstToUpperTest, CapitalisesOnlyTheFirstCharacter) {
  EXPECT_EQ(strFirstToUpper(GetParam().table), GetParam().functionNamePart);
}

// The cases cover plain ASCII and non-letter first characters, which stay as they are, and a
// separator kept after the first character. They also cover letters whose upper form differs in
// byte length or is not a single character, and ill-formed bytes anywhere in the name.
INSTANTIATE_TEST_SUITE_P(
    Names, StrFirstToUpperTest,
    testing::Values(UpperCase{"", ""}, UpperCase{"u", "U"}, UpperCase{"user", "User"},
                    UpperCase{"User", "User"}, UpperCase{"order_item", "Order_item"},
                    UpperCase{"uSER", "USER"}, UpperCase{"1user", "1user"},
                    UpperCase{"_user", "_user"}, UpperCase{"*x", "*x"}, UpperCase{" ", " "},
                    UpperCase{"\tuser", "\tuser"}, UpperCase{"sub/user", "Sub/user"},
                    UpperCase{"\u00e9t\u00e9", "\u00c9t\u00e9"}, UpperCase{"\u03c2", "\u03a3"},
                    UpperCase{"\u00ff", "\u0178"}, UpperCase{"\u0450", "\u0400"},
                    UpperCase{"\u0131", "I"}, UpperCase{"\u00df", "\u00df"},
                    UpperCase{"\u4e2d\u6587", "\u4e2d\u6587"},
                    UpperCase{"\U00010428", "\U00010400"}, UpperCase{"\ufffdx", "\ufffdx"},
                    // Bytes that are not UTF-8 become U+FFFD each, wherever they stand.
                    UpperCase{"\xffuser", "\ufffduser"},
                    UpperCase{"a\xe2\x82"
                              "A",
                              "A\ufffd\ufffdA"},
                    UpperCase{"\xed\xa0\x80", "\ufffd\ufffd\ufffd"}));

TEST(ModelFileTest, TextIsTheTemplateAroundTheFunctionNamePart) {
  const std::string text = modelFileText("User");
  EXPECT_EQ(text, expectedModelText("User"));
  // A 24-byte prefix, the 4-byte name and the 277-byte tail make 305 bytes. The prefix holds 2 LFs
  // and the tail 18, which makes 20.
  EXPECT_EQ(text.size(), 305u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
}

TEST(ModelFileTest, PathUsesTheTableNameAsTyped) {
  EXPECT_EQ(modelFilePath("user"), "./models/user.go");
  EXPECT_EQ(modelFilePath("User"), "./models/User.go");
  // Nothing is escaped or normalised: separators and ".." pass through, so the file can land
  // outside ./models.
  EXPECT_EQ(modelFilePath("sub/user"), "./models/sub/user.go");
  EXPECT_EQ(modelFilePath("../x"), "./models/../x.go");
  EXPECT_EQ(modelFilePath(" "), "./models/ .go");
}

}  // namespace
