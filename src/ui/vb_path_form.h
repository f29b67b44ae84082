// VbPathForm, reached from the options dialog: the program Quorva starts for each version of
// Visual Basic, one box each. OK takes the paths typed; Cancel keeps the settings as they were.
#pragma once

#include <vector>

#include "ui/form_dialog.h"

class QLineEdit;

namespace quorva {

class VbPathForm : public FormDialog {
  Q_OBJECT

 public:
  VbPathForm(UiContext& context, QWidget* parent);

  // Shows the paths and lets the user change them; returns when the dialog closes.
  void Edit();

  const Controls& Parts() const { return controls_; }

 protected:
  void Activated() override;
  QWidget* PointerTarget() override;

 private:
  void TakePaths();

  Controls controls_;
  std::vector<QLineEdit*> paths_;  // in the order of VisualBasicProgramSettings
};

// The help keyword of the dialog.
inline constexpr std::string_view VisualBasicProgramsHelpKeyword = "Visual Basic programs";

}  // namespace quorva
