// TechSupp, the technical-support window: where help with the program is found (its help and
// its README), beside two pictures. OK hides it; it stays loaded for the next time.
#pragma once

#include "ui/form_dialog.h"

namespace quorva {

class TechSupp : public FormDialog {
  Q_OBJECT

 public:
  TechSupp(UiContext& context, QWidget* parent);

  // Shows the window modally until OK hides it.
  void ShowSupport();

  const Controls& Parts() const { return controls_; }

 protected:
  void Activated() override;
  QWidget* PointerTarget() override;

 private:
  Controls controls_;
};

}  // namespace quorva
