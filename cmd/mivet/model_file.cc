/*
 * Builds the model file of one table and writes it. The table name, with its first character
 * upper-cased, fills the gap between a fixed prefix and tail to make the function name, while the
 * name as typed makes the path. writeModelFile ties these steps together and returns the file
 * layer's error text together with the path.
 */
#include "model_file.h"

#include "file.h"
#include "unicode.h"
#include "utf8.h"

namespace {

constexpr std::string_view kTemplatePrefix = "package models\n\nfunc Get";
constexpr std::string_view kTemplateTail =
    "Table() (table GlobalTable) {\n"
    "\n"
    "\ttable.Info.FieldList = []FieldStruct{\n"
    "\t}\n"
    "\n"
    "\ttable.Info.Table = \"\"\n"
    "\ttable.Info.Title = \"\"\n"
    "\ttable.Info.Description = \"\"\n"
    "\n"
    "\ttable.Form.FormList = []FormStruct{\n"
    "\t}\n"
    "\n"
    "\ttable.Form.Table = \"\"\n"
    "\ttable.Form.Title = \"\"\n"
    "\ttable.Form.Description = \"\"\n"
    "\n"
    "\treturn\n"
    "}\n";
// The prefix is 24 bytes ("package models", two LFs, "func Get"), so the text for "User" is 24 + 4
// + 277 = 305 bytes, as the test checks.
static_assert(kTemplatePrefix.size() == 24 && kTemplateTail.size() == 277);

}  // namespace

std::string strFirstToUpper(std::string_view str) {
  std::string upperStr;
  if (str.empty()) return upperStr;
  // This is only a capacity hint: each ill-formed byte grows to three bytes as U+FFFD, so the
  // result can outgrow it.
  upperStr.reserve(str.size() + 2);
  const utf8::Decoded first = utf8::decodeFirst(str);
  utf8::append(upperStr, unicode::toUpper(first.codePoint));
  // Only the first code point is mapped. As the tests show, an ill-formed first byte comes out as
  // U+FFFD and stays so.
  utf8::appendReplacingInvalid(upperStr, str.substr(first.size));
  return upperStr;
}

std::string modelFileText(std::string_view functionNamePart) {
  std::string text;
  text.reserve(kTemplatePrefix.size() + functionNamePart.size() + kTemplateTail.size());
  text += kTemplatePrefix;
  text += functionNamePart;
  text += kTemplateTail;
  return text;
}

std::string modelFilePath(std::string_view table) {
  std::string path = "./models/";
  path += table;
  path += ".go";
  return path;
}

std::optional<WriteFailure> writeModelFile(std::string_view table) {
  const std::string d1 = modelFileText(strFirstToUpper(table));
  // The path uses the name as typed, not the capitalised one: "user" gives ./models/user.go
  // holding GetUserTable.
  std::string path = modelFilePath(table);
  if (std::optional<std::string> reason = file::createAndWrite(path, d1)) {
    return WriteFailure{std::move(path), *std::move(reason)};
  }
  return std::nullopt;
}
