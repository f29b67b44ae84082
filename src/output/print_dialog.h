// The Print dialog as printing asks for it; the Qt layer implements it.
#pragma once

#include <optional>
#include <string>

namespace quorva {

// What the Print dialog shows and how it behaves.
struct PrintDialogRequest {
  std::string title;
  std::string helpFile;
  std::string helpKeyword;
  bool allPages = false;
  bool noSelection = false;
  bool hidePrintToFile = false;
  bool showHelp = false;
  // The printer makes the copies it can; only the rest are left to Quorva.
  bool useDeviceCopies = false;
  // The file proposed to a printer that writes one: a native path.
  std::string documentFile;
};

// A Print dialog; each request gets the dialog's settings as they were before it.
class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  // Shows the dialog; the number of copies Quorva is to print, or nothing when the user
  // cancels.
  virtual std::optional<int> ShowPrint(const PrintDialogRequest& request) = 0;
};

}  // namespace quorva
