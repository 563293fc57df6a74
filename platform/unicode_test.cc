/*
 * Checks isPrintable at the edges of its ranges and toUpper on chosen letters and non-letters,
 * each through a parameterized table whose PrintTo names a case by its hex code point. The
 * printable cases lie on both sides of 0xFF, so both the Latin-1 fast path and the table search in
 * isPrintable are reached, and 0x110000 checks a value past the last range.
 */
#include "unicode.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One expected answer of isPrintable for a single code point.
struct PrintableCase {
  char32_t codePoint;
  bool printable;
};

void PrintTo(const PrintableCase& c, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
}

class PrintableTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTest, FollowsTheUnicode10Categories) {
  EXPECT_EQ(unicode::isPrintable(GetParam().codePoint), GetParam().printable)
      << std::hex << static_cast<unsigned>(GetParam().codePoint);
}

// The edges of ranges, where an off-by-one in the table or the search shows.
INSTANTIATE_TEST_SUITE_P(
    Edges, PrintableTest,
    testing::Values(
        PrintableCase{0x1f, false}, PrintableCase{0x20, true}, PrintableCase{0x7e, true},
        PrintableCase{0x7f, false}, PrintableCase{0x9f, false}, PrintableCase{0xa0, false},
        PrintableCase{0xa1, true}, PrintableCase{0xac, true}, PrintableCase{0xad, false},
        PrintableCase{0xae, true}, PrintableCase{0xff, true}, PrintableCase{0x100, true},
        PrintableCase{0x377, true}, PrintableCase{0x378, false},
        // Unassigned in Unicode 10.0, assigned later.
        PrintableCase{0x560, false}, PrintableCase{0x1c90, false}, PrintableCase{0x1f6f9, false},
        PrintableCase{0x1f6f8, true}, PrintableCase{0x2028, false}, PrintableCase{0x3000, false},
        PrintableCase{0xfeff, false}, PrintableCase{0xe000, false}, PrintableCase{0xfffd, true},
        PrintableCase{0xfffe, false}, PrintableCase{0x4e2d, true}, PrintableCase{0x1f600, true},
        PrintableCase{0xe0001, false}, PrintableCase{0x10ffff, false},
        PrintableCase{0x110000, false}));

// One expected mapping: toUpper(from) must return to, which equals from where the code point comes
// back unchanged.
struct UpperCase {
  char32_t from;
  char32_t to;
};

void PrintTo(const UpperCase& c, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<unsigned>(c.from);
}

class ToUpperTest : public testing::TestWithParam<UpperCase> {};

TEST_P(ToUpperTest, UsesTheSimpleMapping) {
  // The streamed hex value names the failing code point in the failure message as well as in the
  // test name.
  EXPECT_EQ(unicode::toUpper(GetParam().from), GetParam().to)
      << std::hex << static_cast<unsigned>(GetParam().from);
}

// The cases cover the ASCII shortcut in toUpper and then the table lookup: 0xff maps out of
// Latin-1 to 0x178, 0x131 maps down into ASCII 'I', 0x1c80 maps into Cyrillic 0x412, and 0xdf,
// 0xf7, 0x4e2d, 0xfffd and 0x10ffff come back unchanged because no entry has them as its key.
INSTANTIATE_TEST_SUITE_P(
    Letters, ToUpperTest,
    testing::Values(UpperCase{'a', 'A'}, UpperCase{'z', 'Z'}, UpperCase{'A', 'A'},
                    UpperCase{'1', '1'}, UpperCase{'_', '_'}, UpperCase{' ', ' '},
                    UpperCase{0xe9, 0xc9}, UpperCase{0xfe, 0xde}, UpperCase{0xf7, 0xf7},
                    UpperCase{0xff, 0x178}, UpperCase{0xdf, 0xdf}, UpperCase{0x131, 'I'},
                    UpperCase{0x3c2, 0x3a3}, UpperCase{0x3b1, 0x391}, UpperCase{0x3ac, 0x386},
                    UpperCase{0x430, 0x410}, UpperCase{0x450, 0x400}, UpperCase{0x451, 0x401},
                    UpperCase{0x4e2d, 0x4e2d}, UpperCase{0x1c80, 0x412},
                    UpperCase{0x10428, 0x10400}, UpperCase{0x1e922, 0x1e900},
                    UpperCase{0xfffd, 0xfffd}, UpperCase{0x10ffff, 0x10ffff}));

}  // namespace
