#include "formfile/existing_routines.h"

#include <cctype>

#include "basic/procedure_words.h"
#include "basic/text.h"
#include "formfile/form_open.h"
#include "formfile/property_line.h"

namespace quorva {

ExistingRoutines ScanExistingRoutines(Platform& platform, const std::string& formPath) {
  const LineReader form = OpenFormFileOrEnd(platform, formPath);
  ExistingRoutines found;
  for (const std::string_view line : form.LineViews()) {
    // Visual Basic 4 to 6 procedures may be Private, Public or Friend (words Visual Basic 3
    // has not); a Static procedure is a procedure of the form as well.
    const std::string_view text = WithoutProcedureWords(line);
    if (text.empty())
      continue;
    if (const char first = UpperChar(text.front()); first != 'S' && first != 'F')
      continue;
    const std::string_view trimmed = TrimView(text);
    if (!StartsWithIgnoreCase(trimmed, "SUB ") && !StartsWithIgnoreCase(trimmed, "FUNCTION "))
      continue;
    if (StartsWithIgnoreCase(trimmed, "FUNCTION ")) {
      const std::string_view rest = LTrimView(trimmed.substr(9));
      std::size_t end = 0;
      while (end < rest.size() &&
             (std::isalnum(static_cast<unsigned char>(rest[end])) != 0 || rest[end] == '_'))
        ++end;
      if (end > 0)
        found.functionNames.insert(UCase(rest.substr(0, end)));
    }
    // The first 34 characters of the headers that the support routines are written with.
    const std::string head = UCase(Left(trimmed, 34));
    if (head == "SUB DRAWRNDEDRECTPIC (PIC AS CONTR")
      found.hasDrawRndedRectPic = true;
    if (head == "SUB DRAWRNDEDRECT (FRM AS FORM, WD")
      found.hasDrawRndedRect = true;
    if (head == "FUNCTION UNTTOPXL (USERFORM AS FOR")
      found.hasUntToPxl = true;
    if (head == "FUNCTION UNTTOPXLPIC (USERPIC AS C")
      found.hasUntToPxlPic = true;
  }
  return found;
}

}  // namespace quorva
