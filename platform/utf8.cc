/*
 * Decodes and encodes UTF-8 and converts between UTF-8 and UTF-16. decodeFirst is the one decoder:
 * it classifies the lead byte, gathers the continuation bits and rejects overlong, surrogate and
 * too-large results as one ill-formed byte. appendReplacingInvalid and toUtf16 loop over it, while
 * append is the one encoder and fromUtf16 feeds it code points.
 */
#include "utf8.h"

#include <optional>

namespace utf8 {
namespace {

constexpr bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The shared failure result: its size of 1 lets every caller's loop advance, so decoding never
// stalls on bad input.
constexpr Decoded kIllFormed{kReplacementCharacter, 1, false};

// The lead byte fixes the length of the sequence and the smallest value that it may encode
// (anything below is an overlong form); the values it can reach above U+10FFFF are checked apart.
struct LeadByte {
  std::size_t size;
  char32_t payload;
  char32_t minimum;
};

constexpr std::optional<LeadByte> classifyLead(unsigned char byte) {
  // 0xC0 and 0xC1 are left out because any two-byte value they start is below 0x80; E0 and F0 can
  // still start overlong forms, which the minimum check rejects, e.g. E0 9F BF gives 0x7FF, below
  // 0x800.
  if (byte >= 0xC2 && byte <= 0xDF) return LeadByte{2, byte & 0x1Fu, 0x80};
  if (byte >= 0xE0 && byte <= 0xEF) return LeadByte{3, byte & 0x0Fu, 0x800};
  // F4 can still reach above U+10FFFF, e.g. F4 90 80 80 gives 0x110000, so kMaxCodePoint is
  // checked after decoding.
  if (byte >= 0xF0 && byte <= 0xF4) return LeadByte{4, byte & 0x07u, 0x10000};
  return std::nullopt;  // a continuation byte, or a lead byte that only overlong forms use
}

constexpr bool isSurrogate(char32_t codePoint) {
  return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

Decoded decodeFirst(std::string_view text) {
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80) return {first, 1, true};

  const std::optional<LeadByte> lead = classifyLead(first);
  // A sequence cut off by the end of the text fails here, before any continuation byte is read.
  if (!lead || text.size() < lead->size) return kIllFormed;
  char32_t codePoint = lead->payload;
  for (std::size_t i = 1; i < lead->size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!isContinuation(byte)) return kIllFormed;
    // Each continuation byte adds its low six bits; e.g. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  if (codePoint < lead->minimum || codePoint > kMaxCodePoint || isSurrogate(codePoint)) {
    return kIllFormed;
  }
  return {codePoint, lead->size, true};
}

void append(std::string& out, char32_t codePoint) {
  // Replacing first means the branches below see only encodable values, so a four-byte lead stays
  // within F0..F4.
  if (codePoint > kMaxCodePoint || isSurrogate(codePoint)) codePoint = kReplacementCharacter;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

void appendReplacingInvalid(std::string& out, std::string_view text) {
  while (!text.empty()) {
    // Runs of ASCII, the common case, are copied whole.
    std::size_t ascii = 0;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
    out += text.substr(0, ascii);
    text.remove_prefix(ascii);
    if (text.empty()) break;

    const Decoded decoded = decodeFirst(text);
    if (decoded.wellFormed) {
      out += text.substr(0, decoded.size);
    } else {
      append(out, kReplacementCharacter);
    }
    text.remove_prefix(decoded.size);
  }
}

std::u16string toUtf16(std::string_view text) {
  std::u16string out;
  // One unit per byte is enough: a 1-, 2- or 3-byte sequence gives one unit, a 4-byte one gives
  // two, and an ill-formed byte gives one.
  out.reserve(text.size());
  while (!text.empty()) {
    const Decoded decoded = decodeFirst(text);
    text.remove_prefix(decoded.size);
    const char32_t codePoint = decoded.codePoint;
    if (codePoint < 0x10000) {
      out += static_cast<char16_t>(codePoint);
    } else {
      // Example: U+1F600 less 0x10000 is 0xF600; its top ten bits give 0xD83D and its low ten bits
      // 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string fromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    // A high surrogate joins only with a low one right after it; a low one seen first, or a high
    // one at the end, stays alone.
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    // A surrogate left over here is unpaired; `append` writes it as U+FFFD.
    append(out, unit);
  }
  return out;
}

}  // namespace utf8
