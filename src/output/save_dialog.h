// The Save dialog as the engine asks for it; the main window implements it.
#pragma once

#include <optional>
#include <string>

namespace quorva {

// What the Save dialog shows and how it behaves.
struct SaveDialogRequest {
  std::string title;
  std::string defaultExtension;
  std::string filter;     // pairs of description and pattern, separated by "|"
  int filterIndex = 1;    // 1-based, into the filter's pairs
  std::string fileName;   // proposed bare file name
  std::string directory;  // native directory the proposed name is free in, ending with "/"
  std::string helpFile;
  std::string helpKeyword;
  bool confirmOverwrite = false;
  bool hideReadOnly = false;
  bool keepCurrentDirectory = false;
  bool showHelp = false;
  bool pathMustExist = false;
  bool noReadOnlyReturn = false;
};

// A Save dialog; each request gets the dialog's settings as they were before it.
class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  // Shows the dialog; the chosen native path, or nothing when the user cancels.
  virtual std::optional<std::string> ShowSave(const SaveDialogRequest& request) = 0;
};

}  // namespace quorva
