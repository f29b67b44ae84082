#include "formfile/existing_routines.h"

#include "basic/text.h"
#include "formfile/form_open.h"
#include "formfile/property_line.h"

namespace quorva {

ExistingRoutines ScanExistingRoutines(Platform& platform, const std::string& formPath) {
  LineReader form = OpenFormFileOrEnd(platform, formPath);
  ExistingRoutines found;
  std::string line;
  while (form.ReadLine(line)) {
    const std::string upper = UpperTrimmed(line);
    if (!upper.starts_with("SUB ") && !upper.starts_with("FUNCTION "))
      continue;
    // The first 34 characters of the headers that the support routines are written with.
    const std::string_view head = Left(upper, 34);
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
