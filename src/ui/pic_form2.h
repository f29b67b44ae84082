// PicForm2, the choice among several copies of VB.EXE ("Multiple copies of VB on your
// system").
#pragma once

#include "ui/list_choice_dialog.h"

namespace quorva {

class PicForm2 : public ListChoiceDialog {
  Q_OBJECT

 public:
  PicForm2(UiContext& context, QWidget* parent);
};

}  // namespace quorva
