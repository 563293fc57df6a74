// The function name part of any table name: well-formed UTF-8, the first character upper-cased
// and every other one kept, ill-formed bytes standing for U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model_file.h"
#include "require.h"
#include "unicode.h"
#include "utf8.h"

namespace {

struct CodePoints {
  std::vector<char32_t> values;  // U+FFFD for each byte that begins no well-formed sequence
  bool wellFormed = true;
};

CodePoints decodeAll(std::string_view text) {
  CodePoints decoded;
  while (!text.empty()) {
    const utf8::Decoded first = utf8::decodeFirst(text);
    decoded.values.push_back(first.codePoint);
    decoded.wellFormed = decoded.wellFormed && first.wellFormed;
    text.remove_prefix(first.size);
  }
  return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const CodePoints output = decodeAll(strFirstToUpper(input));
  require(output.wellFormed, "the output is well-formed UTF-8");

  std::vector<char32_t> expected = decodeAll(input).values;
  if (!expected.empty()) expected[0] = unicode::toUpper(expected[0]);
  require(output.values == expected, "the first character is upper-cased and every other one kept");
  return 0;
}
