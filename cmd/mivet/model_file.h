// The model file: a Go source file for the application's `models` package that declares the
// table-configuration function of one table, with every entry still to be filled in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The part of the function name that stands for the table: the table name with its first
// character in upper case (when it has an upper-case form) and every other character unchanged.
// A byte that is not valid UTF-8 becomes U+FFFD.
std::string strFirstToUpper(std::string_view str);

// The source text of the model file whose function is "Get" + `functionNamePart` + "Table".
std::string modelFileText(std::string_view functionNamePart);

// The path of the model file of `table`, below the working directory: the name is used as
// typed, so a separator in it names a directory below ./models.
std::string modelFilePath(std::string_view table);

struct WriteFailure {
  std::string path;
  std::string reason;  // the system's text for the error
};

// Writes the model file of `table`, replacing any file at its path; the models directory is
// never created. Returns what went wrong when the file could not be written in full.
std::optional<WriteFailure> writeModelFile(std::string_view table);
