// A Help button and the F1 key on a dialog that Qt builds (file and printer dialogs).
#pragma once

#include <functional>

class QDialog;

namespace quorva {

// Adds a Help button to the dialog's button box (when it has one) and makes F1 anywhere in
// the dialog call help.
void AddDialogHelp(QDialog& dialog, std::function<void()> help);

}  // namespace quorva
