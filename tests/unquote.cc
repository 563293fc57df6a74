/*
 * Checks and decodes a double-quoted string. unquote strips the outer quotes and walks the body,
 * handing each backslash to decodeEscape and copying other characters only when they are
 * well-formed UTF-8, not a quote, and printable. decodeEscape takes its hex width from hexDigitsOf
 * and the value from parseHex. Any rejected piece makes the whole result empty.
 */
#include "unquote.h"

#include "unicode.h"
#include "utf8.h"

namespace {

std::optional<char32_t> parseHex(std::string_view digits) {
  char32_t value = 0;
  for (const char digit : digits) {
    // Shift before adding each digit, so "1f" gives 1, then 16|15 = 31.
    value <<= 4;
    if (digit >= '0' && digit <= '9') {
      value |= static_cast<char32_t>(digit - '0');
    } else if (digit >= 'a' && digit <= 'f') {
      value |= static_cast<char32_t>(digit - 'a' + 10);
    } else {
      return std::nullopt;  // upper-case digits are not part of the form
    }
  }
  return value;
}

std::size_t hexDigitsOf(char kind) {
  switch (kind) {
    case 'x':
      return 2;
    case 'u':
      return 4;
    case 'U':
      return 8;
    default:
      return 0;
  }
}

// Decodes the escape at the start of `body` (just after its backslash) into `out`; returns the
// bytes it took, or 0 when it is not one.
std::size_t decodeEscape(std::string_view body, std::string& out) {
  if (body.empty()) return 0;
  const char kind = body[0];
  if (kind == '"' || kind == '\\') {
    out += kind;
    return 1;
  }
  if (const auto named = std::string_view("abtnvfr").find(kind); named != std::string_view::npos) {
    // The letters follow the order of the codes from '\a' up to '\r', so 'n' at index 3 becomes
    // '\a' + 3, which is '\n'.
    out += static_cast<char>('\a' + named);
    return 1;
  }
  const std::size_t digits = hexDigitsOf(kind);
  // Needs the kind letter plus every digit: "u00e9" takes five bytes.
  if (digits == 0 || body.size() < 1 + digits) return 0;
  const std::optional<char32_t> value = parseHex(body.substr(1, digits));
  if (!value) return 0;
  if (kind == 'x') {
    out += static_cast<char>(*value);
  } else {
    utf8::append(out, *value);
  }
  return 1 + digits;
}

}  // namespace

std::optional<std::string> unquote(std::string_view quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  std::string_view body = quoted.substr(1, quoted.size() - 2);
  std::string out;
  while (!body.empty()) {
    if (body[0] == '\\') {
      const std::size_t taken = decodeEscape(body.substr(1), out);
      if (taken == 0) return std::nullopt;
      // Skips the backslash as well as the bytes the escape used.
      body.remove_prefix(1 + taken);
      continue;
    }
    const utf8::Decoded decoded = utf8::decodeFirst(body);
    if (!decoded.wellFormed || decoded.codePoint == '"' ||
        !unicode::isPrintable(decoded.codePoint)) {
      return std::nullopt;
    }
    out += body.substr(0, decoded.size);
    body.remove_prefix(decoded.size);
  }
  return out;
}
