#include "formfile/form_open.h"

#include "basic/text.h"
#include "formfile/form_view.h"

namespace quorva {

namespace {

[[noreturn]] void EndWithMessage(Platform& platform, const std::string& text) {
  platform.dialogs.Message(text);
  platform.dialogs.SetBusyPointer(false);
  platform.dialogs.SetMainWindowEnabled(true);
  EndProgram(platform.programExit);
}

}  // namespace

void EndForUnopenableFile(Platform& platform, FileError error, std::string_view what,
                          const std::string& path) {
  std::string text(ErrorText(error));
  text += LB;
  text += LB;
  text += what;
  text += LB;
  text += LB;
  text += path;
  EndWithMessage(platform, text);
}

LineReader OpenFormFileAsWrittenOrEnd(Platform& platform, const std::string& path) {
  FileResult<LineReader> form = OpenForInput(platform.files, path);
  if (!form.ok())
    EndForUnopenableFile(platform, form.error, "Not able to open the form file.", path);
  return std::move(form.value);
}

LineReader FormViewOrEnd(Platform& platform, const std::string& path, LineReader written) {
  // A Visual Basic 3 form is read as it is: no copy is made.
  if (!IsViewedForm(written))
    return written;
  FormView view = CachedFormView(platform.files, path, written);
  if (!view.ok())
    EndWithMessage(platform, view.error);
  return std::move(view.lines);
}

LineReader OpenFormFileOrEnd(Platform& platform, const std::string& path) {
  return FormViewOrEnd(platform, path, OpenFormFileAsWrittenOrEnd(platform, path));
}

}  // namespace quorva
