// The texts a Visual Basic 4 to 6 form keeps in its .frx file: a property written as
// $"FILE.frx":OFFSET has, at that hexadecimal offset of the file beside the form, a 4-byte
// little-endian length and then the text's bytes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace quorva {

// Where a property line's text lies: the data file's name as written and the offset.
struct FrxReference {
  std::string fileName;
  std::size_t offset = 0;
};

// The position in the line of the "$" that opens its value, when the value is such a
// reference; nothing otherwise (a binary property, "Picture = "x.frx":0000", has no "$").
std::optional<std::size_t> FrxTextStart(std::string_view line);

// The reference written from the "$" on ($"FILE.frx":0A0C, the name quoted or not); nothing
// when it is not one.
std::optional<FrxReference> ParseFrxReference(std::string_view value);

// The text as a Basic expression: "a ""b"" c", and one with line breaks as
// "first" & Chr$(13) & Chr$(10) & "second" (each CR and LF a Chr$ of its own).
std::string BasicTextExpression(std::string_view text);

// The .frx files beside one form, each read once.
class FrxFiles {
 public:
  FrxFiles(Files& files, std::string formDirectory)
      : files_(files), directory_(std::move(formDirectory)) {}

  // The text at the reference, or nothing with why set to the reason it cannot be read.
  std::optional<std::string> Text(const FrxReference& reference, std::string& why);

 private:
  Files& files_;
  std::string directory_;
  std::map<std::string, FileResult<std::string>> read_;  // by the name as written
};

}  // namespace quorva
