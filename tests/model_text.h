// The model file that the tool must write, spelt out line by line independently of the code
// that builds it.
#pragma once

#include <string>
#include <string_view>

inline std::string expectedModelText(std::string_view functionNamePart) {
  return "package models\n"
         "\n"
         "func Get" +
         std::string(functionNamePart) +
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
}
