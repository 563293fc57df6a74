// Character properties of Unicode 10.0, from tables generated out of pinned data, so that the
// answers are the same on every machine whatever its C library or locale knows.
#pragma once

namespace unicode {

// Whether the quoted form shows `codePoint` as itself: a letter, mark, number, punctuation
// character or symbol (general categories L, M, N, P, S), or the ASCII space.
bool isPrintable(char32_t codePoint);

// The simple upper-case mapping of `codePoint`, or `codePoint` itself when it has none.
char32_t toUpper(char32_t codePoint);

}  // namespace unicode
