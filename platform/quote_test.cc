/*
 * Checks quote and formatQuoted against fixed examples, one very long input and many random byte
 * strings. The example table pairs each input with the exact text expected between the quotes. The
 * property test requires instead that unquote restores every random input and that no control byte
 * is left in its quoted form.
 */
#include "quote.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>
#include <string>

#include "unquote.h"

namespace {

using namespace std::string_literals;

struct QuoteCase {
  std::string input;
  std::string inner;  // what stands between the two double quotes
};

// Names each case in the test list by its expected form, which is readable where the input is not.
void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.inner; }

class QuoteTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteTest, WritesTheExpectedForm) {
  // Both surrounding quotes are added here, so each case's inner holds only the escaped body.
  EXPECT_EQ(quote(GetParam().input), "\"" + GetParam().inner + "\"");
}

// The cases follow the branches of appendEscaped in order, then bytes that begin no well-formed
// sequence; for example "\xe2\x82A" has a three-byte lead cut short by 'A', so each of the first
// two bytes is escaped alone and 'A' stays plain.
INSTANTIATE_TEST_SUITE_P(
    Examples, QuoteTest,
    testing::Values(
        QuoteCase{"", ""}, QuoteCase{"user", "user"}, QuoteCase{"a\"b", "a\\\"b"},
        QuoteCase{"a\\b", "a\\\\b"}, QuoteCase{"\t", "\\t"}, QuoteCase{"\r\n", "\\r\\n"},
        QuoteCase{"\a\b\v\f", "\\a\\b\\v\\f"}, QuoteCase{"\0"s, "\\x00"},
        QuoteCase{"\x1b", "\\x1b"}, QuoteCase{"\x1f", "\\x1f"}, QuoteCase{" ", " "},
        QuoteCase{"'", "'"}, QuoteCase{"\x7f", "\\u007f"}, QuoteCase{"\u0085", "\\u0085"},
        QuoteCase{"\u00a0", "\\u00a0"}, QuoteCase{"\u00ad", "\\u00ad"},
        QuoteCase{"\u2028", "\\u2028"}, QuoteCase{"\ufeff", "\\ufeff"},
        QuoteCase{"\u3000", "\\u3000"}, QuoteCase{"\u0560", "\\u0560"},
        QuoteCase{"\u1c90", "\\u1c90"}, QuoteCase{"\U0001f6f9", "\\U0001f6f9"},
        QuoteCase{"\ue000", "\\ue000"}, QuoteCase{"\U000e0001", "\\U000e0001"},
        QuoteCase{"\U0010ffff", "\\U0010ffff"}, QuoteCase{"\u00e9", "\u00e9"},
        QuoteCase{"e\u0301", "e\u0301"}, QuoteCase{"\u4e2d", "\u4e2d"},
        QuoteCase{"\U0001f600", "\U0001f600"}, QuoteCase{"\ufffd", "\ufffd"},
        QuoteCase{"\xff", "\\xff"}, QuoteCase{"\x80", "\\x80"},
        QuoteCase{"\xe2\x82"
                  "A",
                  "\\xe2\\x82A"},
        // Overlong forms, encoded surrogates and values above U+10FFFF are not well formed.
        QuoteCase{"\xc0\xaf", "\\xc0\\xaf"}, QuoteCase{"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        QuoteCase{"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        QuoteCase{"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        QuoteCase{"\xf0\x9f\x98", "\\xf0\\x9f\\x98"}));

TEST(FormatQuotedTest, FillsTheOneSlot) {
  EXPECT_EQ(formatQuoted("%q is not valid command.\n", "Create"),
            "\"Create\" is not valid command.\n");
  EXPECT_EQ(formatQuoted("your input is %q.\n", ""), "your input is \"\".\n");
  // An operand holding "%q" is quoted and not filled in again, because only the format is searched
  // for the slot.
  EXPECT_EQ(formatQuoted("your input is %q.\n", "%q"), "your input is \"%q\".\n");
}

// Random byte strings, biased towards the bytes where UTF-8 decoding can go wrong.
std::string randomText(std::mt19937& random) {
  static constexpr unsigned char kInteresting[] = {0x00, 0x07, 0x0d, 0x1f, 0x20, '"',  '\\', 'a',
                                                   0x7f, 0x80, 0xbf, 0xc0, 0xc2, 0xdf, 0xe0, 0xe2,
                                                   0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
  std::uniform_int_distribution<std::size_t> length(0, 24);
  std::uniform_int_distribution<int> byte(0, 255);
  std::bernoulli_distribution pickInteresting(0.6);
  std::uniform_int_distribution<std::size_t> interesting(0, std::size(kInteresting) - 1);
  // The length is drawn first, from 0 to 24, so the empty text is also tried; every byte is then
  // overwritten.
  std::string text(length(random), '\0');
  for (char& c : text) {
    // With probability 0.6 a byte comes from the list above, otherwise it is any of the 256
    // values.
    c = static_cast<char>(pickInteresting(random) ? kInteresting[interesting(random)]
                                                  : byte(random));
  }
  return text;
}

TEST(QuotePropertyTest, IsInvertibleAndHoldsNoControlCharacter) {
  // A fixed seed makes every run try the same 20000 texts, so a failure can be reproduced.
  std::mt19937 random(20261216);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = randomText(random);
    const std::string quoted = quote(text);
    // ASSERT stops at the first failure and prints the quoted form, which is readable where the
    // input may not be.
    ASSERT_EQ(unquote(quoted), text) << quoted;
    for (const char c : quoted)
      ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << quoted;
  }
}

TEST(QuoteTest, HandlesLongTextWithoutLimit) {
  // A run of 1048576 plain bytes is taken by plainAsciiPrefix in one piece and copied whole.
  const std::string text(1 << 20, 'x');
  EXPECT_EQ(quote(text), "\"" + text + "\"");
}

}  // namespace
