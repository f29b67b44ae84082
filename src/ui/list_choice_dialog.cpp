#include "ui/list_choice_dialog.h"

#include <QListWidget>
#include <QPushButton>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

// Both list dialogs sit at the same place, 5310 x 3705 twips at 45, 3120.
constexpr TwipsRect kOuter = {45, 3120, 5310, 3705};

}  // namespace

ListChoiceDialog::ListChoiceDialog(UiContext& context, std::string helpKeyword, QWidget* parent)
    : FormDialog(context, std::move(helpKeyword), parent) {}

void ListChoiceDialog::Build(const char* caption, std::span<const ControlSpec> table) {
  setWindowTitle(QString::fromLatin1(caption));
  PlaceFixedDialog(*this, kOuter, Context().TwipsPerPixel());
  const Controls controls = BuildControls(*this, table, Context().TwipsPerPixel());
  list_ = controls.Get<QListWidget>("List1");
  ok_ = controls.Get<QPushButton>("cmdOK");
  SetTabOrder(controls, {"List1", "cmdOK", "cmdCancel", "cmdHelp"});
  SetFramedControls({list_});

  // The list's current entry is its selected one, as a click or the arrow keys make it.
  connect(list_, &QListWidget::itemSelectionChanged, this,
          [this] { ok_->setEnabled(!CurrentText().isEmpty()); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Finish(true); });
  connect(ok_, &QPushButton::clicked, this, [this] { Finish(true); });
  connect(controls.Get<QPushButton>("cmdCancel"), &QPushButton::clicked, this,
          [this] { Finish(false); });
  connect(this, &QDialog::rejected, this, [this] { result_.clear(); });
  connect(controls.Get<QPushButton>("cmdHelp"), &QPushButton::clicked, this, &FormDialog::ShowHelp);
}

std::string ListChoiceDialog::Choose(const std::vector<std::string>& entries) {
  {
    // Filling the list is no click in it: OK keeps its state.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& entry : entries)
      list_->addItem(FromWindows1252(entry));
  }
  result_.clear();
  exec();
  return result_;
}

QString ListChoiceDialog::CurrentText() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

void ListChoiceDialog::Finish(bool accepted) {
  result_ = accepted ? ToWindows1252(CurrentText()) : std::string();
  if (accepted)
    accept();
  else
    reject();
}

void ListChoiceDialog::Activated() {
  list_->setFocus();
  if (list_->count() > 0)
    list_->setCurrentRow(0);
}

QWidget* ListChoiceDialog::PointerTarget() {
  return ok_;
}

}  // namespace quorva
