// A Font property block read into the property lines Visual Basic 3 writes for a font.
#pragma once

#include <string>
#include <string_view>

namespace quorva {

class FontBlock {
 public:
  // Takes one of the block's own property lines ("Weight = 700"); other lines are ignored.
  void Read(std::string_view line);
  // Appends the font's lines, each after the indentation and followed by "\n", in the order
  // FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru, FontCharset; a
  // property the block did not list has no line.
  void AppendLines(std::string& out, std::string_view indentation) const;

 private:
  std::string name_;
  std::string size_;
  std::string weight_;
  std::string italic_;
  std::string underline_;
  std::string strikethrough_;
  std::string charset_;
};

}  // namespace quorva
