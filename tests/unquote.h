// Test-only inverse of the quoted form: gives back the bytes that `quote` was given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Returns the text whose quoted form is `quoted`, or nothing when `quoted` is not one: missing
// quotes, an unknown escape, a bare quote or backslash, or a character that should have been
// escaped.
std::optional<std::string> unquote(std::string_view quoted);
