// The quoted form of a text, as messages show a name that the user typed: inside double quotes,
// with every character that could disturb the terminal or hide in the line written as an escape.
#pragma once

#include <string>
#include <string_view>

// Returns `text` in double quotes. The double quote and the backslash get a backslash before
// them; printable characters stand as themselves; U+0007..U+000D are written \a \b \t \n \v \f \r;
// other characters are written \xNN below U+0020, \uNNNN up to U+FFFF and \UNNNNNNNN above, in
// lower-case hex; each byte that begins no well-formed UTF-8 sequence is written \xNN.
std::string quote(std::string_view text);

// Returns `format` with its "%q" replaced by the quoted form of `operand`. The formats of this
// tool hold exactly one "%q"; one without it is returned unchanged.
std::string formatQuoted(std::string_view format, std::string_view operand);
