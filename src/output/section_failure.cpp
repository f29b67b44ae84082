/*
 * Puts together the failure messages: ShowSectionFailure picks the wording by the kind of error
 * and passes it to ShowFailure, which joins the lines and shows them.
 */
#include "output/section_failure.h"

#include "basic/text.h"

namespace quorva {

void ShowFailure(Dialogs& dialogs, FileError error, std::initializer_list<std::string_view> lines) {
  std::string text(ErrorText(error));
  for (std::string_view line : lines) {
    // An empty entry still adds its break and so shows as a blank line.
    text += LB;
    text += line;
  }
  dialogs.Message(text);
}

void ShowSectionFailure(Dialogs& dialogs, FileError error, const std::string& path,
                        const SectionFile& section) {
  const std::string_view what =
      error == FileError::DeviceIoError ? section.readFailure : section.openFailure;
  ShowFailure(dialogs, error, {"", what, "", path, "", section.notCopied});
}

}  // namespace quorva
