#include "formfile/text_form.h"

#include "basic/text.h"
#include "formfile/form_open.h"
#include "formfile/property_line.h"

namespace quorva {

bool IsTextForm(Platform& platform, const std::string& directory, const std::string& fileName) {
  const std::string name = Trim(fileName);
  if (name.empty())
    return false;
  // Only the first line is looked at: the form as written, whatever its version.
  LineReader form = OpenFormFileAsWrittenOrEnd(platform, directory + name);
  std::string firstLine;
  form.ReadLine(firstLine);
  // Only the first ten characters are looked at, as a fixed-length read would give them.
  const std::string head = UpperTrimmed(Left(firstLine, 10));
  if (head.find("VERSION") != std::string::npos || head.find("BEGIN") != std::string::npos) {
    return true;
  }
  std::string text = name + " isn't a valid VB text File.";
  text += std::string(LB) + std::string(LB) + "Make sure this Form is saved in text format.";
  text += std::string(LB) + std::string(LB) + "Use Visual Basic to save this file as text";
  text += std::string(LB) + "and try again.";
  platform.dialogs.Message(text);
  return false;
}

}  // namespace quorva
