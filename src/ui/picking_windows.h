// The picking steps' dialogs on the screen: the Open dialog of Pick Project, PicForm, MPickFrm,
// and PicForm2 for the choice among copies of Visual Basic.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "conversion/picking_dialogs.h"
#include "host/locate_visual_basic.h"
#include "ui/ui_context.h"

class QWidget;

namespace quorva {

class MPickFrm;
class PicForm;

class PickingWindows : public PickingDialogs, public CopyChoiceDialog {
 public:
  // The dialogs open over parent; the first Open dialog starts in firstDirectory (the bundled
  // examples) when it exists, later ones where the last project was chosen.
  PickingWindows(UiContext& context, QWidget* parent, QString firstDirectory);
  ~PickingWindows() override;

  std::optional<ChosenProject> ChooseProject() override;
  std::string ChooseForm(const std::vector<std::string>& formLines) override;
  void ChooseControls(SelectionLists& lists) override;
  std::string ChooseCopy(const std::vector<std::string>& entries) override;

  // What the controls dialog's "Options..." opens.
  void SetOptionsCommand(std::function<void()> command) { options_ = std::move(command); }

  // The dialogs, made when first needed and kept (hidden) between uses.
  PicForm& FormDialog();
  MPickFrm& ControlsDialog();

 private:
  UiContext& context_;
  QWidget* parent_;
  QString directory_;
  std::unique_ptr<PicForm> picForm_;
  std::unique_ptr<MPickFrm> mpickFrm_;
  std::function<void()> options_;
};

}  // namespace quorva
