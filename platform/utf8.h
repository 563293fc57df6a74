// UTF-8 decoding and encoding of Text: byte strings that should hold UTF-8 but may hold anything.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

struct Decoded {
  // The character that begins the text, or U+FFFD when no well-formed sequence begins there.
  char32_t codePoint;
  // The bytes it takes: 1 for a byte that begins no well-formed sequence.
  std::size_t size;
  bool wellFormed;
};

// Decodes the character at the start of `text`, which must not be empty. A well-formed sequence is
// in shortest form and encodes neither a surrogate nor a value above U+10FFFF; at any other byte
// decoding moves on by that one byte, so each byte of a broken sequence is reported on its own.
Decoded decodeFirst(std::string_view text);

// Appends the UTF-8 form of `codePoint`; a surrogate or a value above U+10FFFF, which have none,
// is appended as U+FFFD.
void append(std::string& out, char32_t codePoint);

// Appends `text` with each byte that begins no well-formed sequence replaced by U+FFFD; every
// well-formed sequence keeps its bytes.
void appendReplacingInvalid(std::string& out, std::string_view text);

// The UTF-16 form of `text`, for the system interfaces that take UTF-16. Each byte that begins
// no well-formed sequence becomes U+FFFD, as in `decodeFirst`.
std::u16string toUtf16(std::string_view text);

// The UTF-8 form of UTF-16 `text`, for what the system hands back in UTF-16. A surrogate that is
// not half of a pair becomes U+FFFD.
std::string fromUtf16(std::u16string_view text);

}  // namespace utf8
