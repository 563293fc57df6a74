// The quoted form of any bytes is clean, well-formed UTF-8 that gives the bytes back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "quote.h"
#include "require.h"
#include "unquote.h"
#include "utf8.h"

namespace {

// C0, DEL and C1: what could move the cursor or change the terminal's state.
bool isControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

bool isCleanUtf8(std::string_view text) {
  while (!text.empty()) {
    const utf8::Decoded decoded = utf8::decodeFirst(text);
    if (!decoded.wellFormed || isControl(decoded.codePoint)) return false;
    text.remove_prefix(decoded.size);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string quoted = quote(input);
  require(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"',
          "the quoted form is in double quotes");
  require(isCleanUtf8(quoted), "the quoted form is well-formed UTF-8 without controls");
  require(unquote(quoted) == input, "unquote gives back the input");
  require(formatQuoted("x %q y", input) == "x " + quoted + " y",
          "formatQuoted puts the quoted form in the slot");
  return 0;
}
