#include "utf8.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

struct DecodeCase {
  std::string bytes;
  char32_t codePoint;
  std::size_t size;
  bool wellFormed;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<unsigned>(c.codePoint) << "/" << c.size;
}

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesTheFirstCharacter) {
  const utf8::Decoded decoded = utf8::decodeFirst(GetParam().bytes);
  EXPECT_EQ(decoded.codePoint, GetParam().codePoint);
  EXPECT_EQ(decoded.size, GetParam().size);
  EXPECT_EQ(decoded.wellFormed, GetParam().wellFormed);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeTest,
    testing::Values(
        DecodeCase{"a", 'a', 1, true}, DecodeCase{"\x7f", 0x7f, 1, true},
        DecodeCase{"\xc2\x80", 0x80, 2, true}, DecodeCase{"\xdf\xbf", 0x7ff, 2, true},
        DecodeCase{"\xe0\xa0\x80", 0x800, 3, true}, DecodeCase{"\xed\x9f\xbf", 0xd7ff, 3, true},
        DecodeCase{"\xee\x80\x80", 0xe000, 3, true}, DecodeCase{"\xef\xbf\xbd", 0xfffd, 3, true},
        DecodeCase{"\xf0\x90\x80\x80", 0x10000, 4, true},
        DecodeCase{"\xf4\x8f\xbf\xbf", 0x10ffff, 4, true},
        // Each of these is ill-formed at its first byte, which alone is passed over.
        DecodeCase{"\x80", 0xfffd, 1, false}, DecodeCase{"\xbf", 0xfffd, 1, false},
        DecodeCase{"\xc0\x80", 0xfffd, 1, false}, DecodeCase{"\xc1\xbf", 0xfffd, 1, false},
        DecodeCase{"\xe0\x9f\xbf", 0xfffd, 1, false}, DecodeCase{"\xed\xa0\x80", 0xfffd, 1, false},
        DecodeCase{"\xed\xbf\xbf", 0xfffd, 1, false},
        DecodeCase{"\xf0\x8f\xbf\xbf", 0xfffd, 1, false},
        DecodeCase{"\xf4\x90\x80\x80", 0xfffd, 1, false},
        DecodeCase{"\xf5\x80\x80\x80", 0xfffd, 1, false}, DecodeCase{"\xff", 0xfffd, 1, false},
        DecodeCase{"\xe2\x82", 0xfffd, 1, false},
        DecodeCase{"\xe2\x82"
                   "A",
                   0xfffd, 1, false},
        DecodeCase{"\xf0\x9f\x98", 0xfffd, 1, false},
        DecodeCase{"\xc3"
                   "A",
                   0xfffd, 1, false}));

struct EncodeCase {
  char32_t codePoint;
  std::string bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
}

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, AppendsTheBytes) {
  std::string out = "x";
  utf8::append(out, GetParam().codePoint);
  EXPECT_EQ(out, "x" + GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    CodePoints, EncodeTest,
    testing::Values(EncodeCase{0, std::string(1, '\0')}, EncodeCase{0x7f, "\x7f"},
                    EncodeCase{0x80, "\xc2\x80"}, EncodeCase{0x7ff, "\xdf\xbf"},
                    EncodeCase{0x800, "\xe0\xa0\x80"}, EncodeCase{0xffff, "\xef\xbf\xbf"},
                    EncodeCase{0x10000, "\xf0\x90\x80\x80"},
                    EncodeCase{0x10ffff, "\xf4\x8f\xbf\xbf"},
                    // No UTF-8 form: written as U+FFFD.
                    EncodeCase{0xd800, "\xef\xbf\xbd"}, EncodeCase{0xdfff, "\xef\xbf\xbd"},
                    EncodeCase{0x110000, "\xef\xbf\xbd"}, EncodeCase{0xffffffff, "\xef\xbf\xbd"}));

TEST(Utf8Test, AppendReplacingInvalidKeepsWellFormedBytes) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {"", ""},
           {"order_item", "order_item"},
           {"\u00e9\u4e2d\U0001f600\ufffd", "\u00e9\u4e2d\U0001f600\ufffd"},
           {"a\xe2\x82"
            "A",
            "a\ufffd\ufffdA"},
           {"\xff", "\ufffd"},
           {"\xed\xa0\x80z", "\ufffd\ufffd\ufffdz"},
           {"\xf0\x9f\x98", "\ufffd\ufffd\ufffd"},
       }) {
    std::string out = "x";
    utf8::appendReplacingInvalid(out, c.text);
    EXPECT_EQ(out, "x" + c.expected) << c.expected;
  }
}

TEST(Utf8Test, EveryWellFormedCodePointRoundTrips) {
  for (char32_t codePoint = 0; codePoint <= utf8::kMaxCodePoint; ++codePoint) {
    if (codePoint >= 0xd800 && codePoint <= 0xdfff) continue;
    std::string bytes;
    utf8::append(bytes, codePoint);
    const utf8::Decoded decoded = utf8::decodeFirst(bytes);
    ASSERT_TRUE(decoded.wellFormed);
    ASSERT_EQ(decoded.codePoint, codePoint);
    ASSERT_EQ(decoded.size, bytes.size());
  }
}

}  // namespace
