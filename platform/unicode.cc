#include "unicode.h"

#include <algorithm>
#include <iterator>

namespace unicode {
namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

struct CaseMapping {
  char32_t from;
  char32_t to;
};

#include "unicode_tables.inc"

constexpr bool inPrintableRanges(char32_t codePoint) {
  // The first range whose last code point is not below `codePoint` is the only one that can
  // hold it.
  const auto* range =
      std::lower_bound(std::begin(kPrintableRanges), std::end(kPrintableRanges), codePoint,
                       [](const CodePointRange& r, char32_t value) { return r.last < value; });
  return range != std::end(kPrintableRanges) && range->first <= codePoint;
}

// Latin-1 is by far the most common case and needs no search: besides the controls, only the
// no-break space U+00A0 and the soft hyphen U+00AD in it are not printable.
constexpr bool isPrintableLatin1(char32_t codePoint) {
  if (codePoint >= 0x20 && codePoint <= 0x7E) return true;
  return codePoint >= 0xA1 && codePoint <= 0xFF && codePoint != 0xAD;
}

constexpr bool latin1FastPathMatchesTable() {
  for (char32_t codePoint = 0; codePoint <= 0xFF; ++codePoint) {
    if (isPrintableLatin1(codePoint) != inPrintableRanges(codePoint)) return false;
  }
  return true;
}
static_assert(latin1FastPathMatchesTable(), "the Latin-1 fast path disagrees with the table");

}  // namespace

bool isPrintable(char32_t codePoint) {
  if (codePoint <= 0xFF) return isPrintableLatin1(codePoint);
  return inPrintableRanges(codePoint);
}

char32_t toUpper(char32_t codePoint) {
  if (codePoint >= 'a' && codePoint <= 'z') return codePoint - ('a' - 'A');
  const auto* mapping =
      std::lower_bound(std::begin(kUppercaseMappings), std::end(kUppercaseMappings), codePoint,
                       [](const CaseMapping& m, char32_t value) { return m.from < value; });
  if (mapping != std::end(kUppercaseMappings) && mapping->from == codePoint) return mapping->to;
  return codePoint;
}

}  // namespace unicode
