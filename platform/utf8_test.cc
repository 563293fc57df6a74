/*
 * Tests the UTF-8 functions with tables of boundary cases and with exhaustive loops over every
 * scalar value. Decode cases pair bytes with the expected code point, size and flag; encode cases
 * go the other way; the UTF-16 tables check toUtf16 and, where the bytes are well formed, the
 * return trip through fromUtf16. The two loops cover all 1112064 values outside the surrogate
 * block, so a mistake at any boundary between sequence lengths shows.
 */
#include "utf8.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <type_traits>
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

// Well-formed cases sit at the ends of each sequence length and around the surrogate block;
// ill-formed ones begin with a byte the lead check rejects, decode to a value out of range, or
// lack a continuation byte, such as C3 followed by 'A'.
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
  // Starting from a non-empty string checks that append adds at the end and leaves earlier bytes
  // alone.
  std::string out = "x";
  utf8::append(out, GetParam().codePoint);
  EXPECT_EQ(out, "x" + GetParam().bytes);
}

// Values with no UTF-8 form, up to 0xffffffff, all come out as the three bytes of U+FFFD.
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
  // Each byte that begins no well-formed sequence gives its own U+FFFD, so the cut-off sequence
  // gives two, the encoded surrogate three and the truncated four-byte sequence three.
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
  // char32_t holds 0x110000, so the loop ends after kMaxCodePoint without wrapping.
  for (char32_t codePoint = 0; codePoint <= utf8::kMaxCodePoint; ++codePoint) {
    // Surrogates are skipped because append writes them as U+FFFD, which would not decode back to
    // them.
    if (codePoint >= 0xd800 && codePoint <= 0xdfff) continue;
    std::string bytes;
    utf8::append(bytes, codePoint);
    const utf8::Decoded decoded = utf8::decodeFirst(bytes);
    ASSERT_TRUE(decoded.wellFormed);
    ASSERT_EQ(decoded.codePoint, codePoint);
    // The size check also catches an encoder that writes bytes the decoder leaves unread.
    ASSERT_EQ(decoded.size, bytes.size());
  }
}

// A UTF-8 text and its UTF-16 form. `roundTrips` tells whether the UTF-8 form of the UTF-16 text
// gives back the bytes: not when the bytes were ill-formed, whose U+FFFD comes back instead.
struct Utf16Case {
  std::string utf8;
  std::u16string utf16;
  bool roundTrips;
};

// Names each case by its code units in hex, which stay readable and unique whatever they hold.
template <typename Text>
void printUnits(const Text& text, std::ostream* os) {
  *os << (text.empty() ? "empty" : "") << std::hex;
  // Units are joined by dots in hex, e.g. the UTF-8 bytes of U+00E9 print as c3.a9, and an empty
  // text prints as "empty".
  const char* separator = "";
  for (const auto unit : text) {
    *os << separator
        << static_cast<unsigned>(static_cast<std::make_unsigned_t<decltype(unit)>>(unit));
    separator = ".";
  }
}

void PrintTo(const Utf16Case& c, std::ostream* os) { printUnits(c.utf8, os); }

class ToUtf16Test : public testing::TestWithParam<Utf16Case> {};

TEST_P(ToUtf16Test, ConvertsEachCharacter) {
  EXPECT_EQ(utf8::toUtf16(GetParam().utf8), GetParam().utf16);
  if (GetParam().roundTrips) {
    EXPECT_EQ(utf8::fromUtf16(GetParam().utf16), GetParam().utf8);
  }
}

// The cases cover an embedded zero, kept by the constructors that take a length, the value 0xffff
// as a single unit, and the first and last supplementary values as surrogate pairs.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToUtf16Test,
    testing::Values(Utf16Case{"", u"", true},
                    Utf16Case{"./models/user.go", u"./models/user.go", true},
                    Utf16Case{std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
                    Utf16Case{"\xc3\xa9", u"\u00e9", true},
                    Utf16Case{"\xe4\xb8\xad\xe6\x96\x87", u"\u4e2d\u6587", true},
                    Utf16Case{"\xef\xbf\xbf", u"\uffff", true},
                    Utf16Case{"\xf0\x90\x80\x80", u"\xd800\xdc00", true},
                    Utf16Case{"\xf0\x9f\x98\x80!", u"\xd83d\xde00!", true},
                    Utf16Case{"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff", true},
                    // Each byte that begins no well-formed sequence gives one U+FFFD.
                    Utf16Case{"\xff", u"\ufffd", false},
                    Utf16Case{"a\xe2\x82"
                              "b",
                              u"a\ufffd\ufffdb", false},
                    Utf16Case{"\xed\xa0\x80", u"\ufffd\ufffd\ufffd", false},
                    Utf16Case{"\xc0\xaf", u"\ufffd\ufffd", false}));

struct FromUtf16Case {
  std::u16string utf16;
  std::string utf8;
};

void PrintTo(const FromUtf16Case& c, std::ostream* os) { printUnits(c.utf16, os); }

class FromUtf16Test : public testing::TestWithParam<FromUtf16Case> {};

TEST_P(FromUtf16Test, ReplacesEachUnpairedSurrogate) {
  EXPECT_EQ(utf8::fromUtf16(GetParam().utf16), GetParam().utf8);
}

// Each lone surrogate, whether at the start, at the end, before a letter or in reversed order,
// becomes U+FFFD; in the last case only the first high surrogate is lone, and the second pairs
// with the low one to give U+1F600.
INSTANTIATE_TEST_SUITE_P(UnpairedSurrogates, FromUtf16Test,
                         testing::Values(FromUtf16Case{u"\xd800", "\xef\xbf\xbd"},
                                         FromUtf16Case{u"\xdc00", "\xef\xbf\xbd"},
                                         FromUtf16Case{u"a\xd83d", "a\xef\xbf\xbd"},
                                         FromUtf16Case{u"\xd83d"
                                                       u"b",
                                                       "\xef\xbf\xbd"
                                                       "b"},
                                         FromUtf16Case{u"\xde00\xd83d", "\xef\xbf\xbd\xef\xbf\xbd"},
                                         FromUtf16Case{u"\xd83d\xd83d\xde00",
                                                       "\xef\xbf\xbd\xf0\x9f\x98\x80"}));

TEST(Utf16Test, EveryCodePointRoundTrips) {
  for (char32_t codePoint = 0; codePoint <= utf8::kMaxCodePoint; ++codePoint) {
    if (codePoint >= 0xd800 && codePoint <= 0xdfff) continue;
    std::string bytes;
    utf8::append(bytes, codePoint);
    const std::u16string units = utf8::toUtf16(bytes);
    // Each value below 0x10000 takes one unit and each value above takes a surrogate pair, which
    // is checked before converting back.
    ASSERT_EQ(units.size(), codePoint < 0x10000 ? 1u : 2u);
    // Comparing with the bytes from append checks fromUtf16 against the encoder, not only against
    // toUtf16.
    ASSERT_EQ(utf8::fromUtf16(units), bytes);
  }
}

}  // namespace
