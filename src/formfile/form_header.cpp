#include "formfile/form_header.h"

#include "basic/text.h"

namespace quorva {

namespace {
void ReportFailure(Platform& platform, FileError error, const std::string& formPath) {
  std::string text(ErrorText(error));
  text += std::string(LB) + std::string(LB) + "Unable to Open the Form File " + formPath +
          " in order to perform Search/Replace operation on old code references to controls that "
          "no longer exist.";
  platform.dialogs.Message(text);
}
}  // namespace

std::optional<LineReader> CopyFormHeader(Platform& platform, const std::string& formPath,
                                         OutputFile& output) {
  FileResult<LineReader> form = OpenForInput(platform.files, formPath);
  if (!form.ok()) {
    ReportFailure(platform, form.error, formPath);
    return std::nullopt;
  }
  return CopyFormHeader(platform, std::move(form.value), formPath, output);
}

std::optional<LineReader> CopyFormHeader(Platform& platform, LineReader form,
                                         const std::string& formPath, OutputFile& output) {
  int depth = 0;
  bool formBlockStarted = false;
  std::string line;
  while (form.ReadLine(line)) {
    const std::string upper = UCase(LTrim(line));
    // A property block's EndProperty (Visual Basic 4 to 6) closes no control, nor does a
    // property named like a block line, which has an "=" (EndDate = ...).
    const bool property = upper.find('=') != std::string::npos;
    if (upper.starts_with("BEG") && upper.starts_with("BEGIN ") && !property) {
      ++depth;
      formBlockStarted = true;
    } else if (upper.starts_with("END") && !upper.starts_with("ENDPROPERTY") && !property) {
      --depth;
    }
    if (const FileError error = WriteLine(output, line); error != FileError::None) {
      ReportFailure(platform, error, formPath);
      return std::nullopt;
    }
    if (formBlockStarted && depth == 0)
      break;
  }
  return form;
}

}  // namespace quorva
