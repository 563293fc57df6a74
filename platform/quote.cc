#include "quote.h"

#include <array>

#include "unicode.h"
#include "utf8.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendHexEscape(std::string& out, char kind, char32_t value, int digits) {
  out += '\\';
  out += kind;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += kHexDigits[(value >> shift) & 0xF];
}

// Appends one well-formed character, written as `bytes` in the text. The tests run in a fixed
// order: the quote and the backslash are printable but must be escaped, and the named controls
// come before the generic escapes that would otherwise catch them.
void appendEscaped(std::string& out, char32_t codePoint, std::string_view bytes) {
  if (codePoint == '"' || codePoint == '\\') {
    out += '\\';
    out += static_cast<char>(codePoint);
  } else if (unicode::isPrintable(codePoint)) {
    out += bytes;
  } else if (codePoint >= '\a' && codePoint <= '\r') {
    out += '\\';
    out += "abtnvfr"[codePoint - '\a'];
  } else if (codePoint < 0x20) {
    appendHexEscape(out, 'x', codePoint, 2);
  } else if (codePoint <= 0xFFFF) {
    appendHexEscape(out, 'u', codePoint, 4);
  } else {
    appendHexEscape(out, 'U', codePoint, 8);
  }
}

// Bytes that stand for themselves with no escape and no decoding: printable ASCII but for the
// quote and the backslash.
constexpr auto kPlainAscii = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c <= 0x7E; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// The length of the run of plain bytes at the start of `text`. Names are mostly such runs, and
// copying them whole keeps the cost of a long name to a few instructions a byte.
std::size_t plainAsciiPrefix(std::string_view text) {
  std::size_t size = 0;
  while (size < text.size() && kPlainAscii[static_cast<unsigned char>(text[size])]) ++size;
  return size;
}

}  // namespace

std::string quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  while (!text.empty()) {
    if (const std::size_t plain = plainAsciiPrefix(text); plain > 0) {
      out += text.substr(0, plain);
      text.remove_prefix(plain);
      continue;
    }
    const utf8::Decoded decoded = utf8::decodeFirst(text);
    if (decoded.wellFormed) {
      appendEscaped(out, decoded.codePoint, text.substr(0, decoded.size));
    } else {
      appendHexEscape(out, 'x', static_cast<unsigned char>(text[0]), 2);
    }
    text.remove_prefix(decoded.size);
  }
  out += '"';
  return out;
}

std::string formatQuoted(std::string_view format, std::string_view operand) {
  const std::size_t slot = format.find("%q");
  if (slot == std::string_view::npos) return std::string(format);
  std::string out(format.substr(0, slot));
  out += quote(operand);
  out += format.substr(slot + 2);
  return out;
}
