#include "formfile/form_open.h"

#include "basic/text.h"

namespace quorva {

void EndForUnopenableFile(Platform& platform, FileError error, std::string_view what,
                          const std::string& path) {
  std::string text(ErrorText(error));
  text += LB;
  text += LB;
  text += what;
  text += LB;
  text += LB;
  text += path;
  platform.dialogs.Message(text);
  platform.dialogs.SetBusyPointer(false);
  platform.dialogs.SetMainWindowEnabled(true);
  EndProgram(platform.programExit);
}

LineReader OpenFormFileOrEnd(Platform& platform, const std::string& path) {
  FileResult<LineReader> form = OpenForInput(platform.files, path);
  if (!form.ok())
    EndForUnopenableFile(platform, form.error, "Not able to open the form file.", path);
  return std::move(form.value);
}

}  // namespace quorva
