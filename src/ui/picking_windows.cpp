#include "ui/picking_windows.h"

#include <QDir>
#include <QFileInfo>

#include "qtplatform/native_path.h"
#include "qtplatform/qt_open_dialog.h"
#include "qtplatform/qt_windows1252.h"
#include "ui/mpick_frm.h"
#include "ui/pic_form.h"
#include "ui/pic_form2.h"

namespace quorva {

PickingWindows::PickingWindows(UiContext& context, QWidget* parent, QString firstDirectory)
    : context_(context), parent_(parent), directory_(std::move(firstDirectory)) {
  if (!directory_.isEmpty() && !QFileInfo(directory_).isDir())
    directory_.clear();
}

PickingWindows::~PickingWindows() = default;

std::optional<ChosenProject> PickingWindows::ChooseProject() {
  const QString start = directory_.isEmpty() ? QDir::currentPath() : directory_;
  const std::unique_ptr<QFileDialog> dialog =
      BuildOpenProjectDialog(parent_, start, [this] { context_.ShowHelp("Picking a project"); });
  std::optional<ChosenProject> chosen = ChosenProjectOf(*dialog, dialog->exec());
  if (chosen)
    directory_ = QFileInfo(FromNativePath(chosen->path)).absolutePath();
  return chosen;
}

std::string PickingWindows::ChooseForm(const std::vector<std::string>& formLines) {
  return FormDialog().Choose(formLines);
}

void PickingWindows::ChooseControls(SelectionLists& lists) {
  ControlsDialog().Choose(lists);
}

std::string PickingWindows::ChooseCopy(const std::vector<std::string>& entries) {
  // Made afresh for each choice and closed by OK and Cancel.
  PicForm2 dialog(context_, parent_);
  return dialog.Choose(entries);
}

PicForm& PickingWindows::FormDialog() {
  if (!picForm_)
    picForm_ = std::make_unique<PicForm>(context_, parent_);
  return *picForm_;
}

MPickFrm& PickingWindows::ControlsDialog() {
  if (!mpickFrm_) {
    mpickFrm_ = std::make_unique<MPickFrm>(context_, parent_);
    mpickFrm_->SetOptionsCommand(options_);
  }
  return *mpickFrm_;
}

}  // namespace quorva
