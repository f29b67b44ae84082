#include "formfile/form_properties.h"

#include "basic/text.h"
#include "formfile/form_open.h"
#include "formfile/form_view.h"
#include "formfile/property_line.h"
#include "formfile/surface_scan.h"

namespace quorva {

FormProperties ReadFormProperties(Platform& platform, const std::string& formPath) {
  BusyScope busy(platform.dialogs);
  LineReader form = OpenFormFileOrEnd(platform, formPath);
  const FormDialect dialect = DialectOfForm(form);
  FormProperties result;
  std::string line;
  while (form.ReadLine(line)) {
    const std::string trimmed = Trim(line);
    if (UCase(Left(trimmed, 10)) == "BEGIN FORM") {
      result.formPrefix = Trim(Mid(trimmed, 11)) + ".";
      break;
    }
  }
  while (form.ReadLine(line)) {
    const std::string key = PropertyKey(line);
    if (EndsSurfaceProperties(dialect, FormPropertyKeys(), line, key))
      break;
    if (std::string* field = SurfaceField(result.surface, key, true)) {
      *field = ReadPropertyValue(line);
    }
  }
  return result;
}

}  // namespace quorva
