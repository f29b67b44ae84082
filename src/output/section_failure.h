// The failure messages of the steps that copy the generated code's files (saving, printing).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/file_error.h"

namespace quorva {

// How a section file (the caption functions, the 3D code) is named in a step's messages.
struct SectionFile {
  std::string_view openFailure;
  std::string_view readFailure;
  std::string_view notCopied;  // what the step leaves out for it
};

// A failure message: the system's error text, then the lines, each after a line break.
void ShowFailure(Dialogs& dialogs, FileError error, std::initializer_list<std::string_view> lines);

// The message for a section file that could not be opened or read. The file is read whole, so
// only an I/O error counts as a failure to read rather than to open.
void ShowSectionFailure(Dialogs& dialogs, FileError error, const std::string& path,
                        const SectionFile& section);

}  // namespace quorva
