// PicForm, the form-choice dialog of Pick Form ("Pick from the list"): the form lines of the
// project, one to choose.
#pragma once

#include "ui/list_choice_dialog.h"

namespace quorva {

class PicForm : public ListChoiceDialog {
  Q_OBJECT

 public:
  PicForm(UiContext& context, QWidget* parent);
};

}  // namespace quorva
