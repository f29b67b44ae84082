#include "ui/mpick_frm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

constexpr int kWidth = 9390;
constexpr int kHeight = 4005;

constexpr FontSpec kSmallBold = {"Small Fonts", 6.75f, true};
constexpr FontSpec kFormNameFont = {"MS Sans Serif", 9.75f, true};

constexpr ControlSpec kLayout[] = {
    {ControlKind::Label,
     "Label1",
     {330, 315, 0, 0},
     "Pick from available controls:",
     std::nullopt,
     kCentred | kAutoSize},
    {ControlKind::ListBox, "List1", {120, 570, 2895, 3345}, "", std::nullopt, kWhiteBackground},
    {ControlKind::CommandButton, "cmdAdd", {3120, 570, 990, 405}, "&Add >>", kSmallBold},
    {ControlKind::CommandButton, "cmdRemove", {3120, 1065, 990, 405}, "<< &Remove", kSmallBold},
    {ControlKind::Label,
     "lblFormName",
     {3630, 15, 0, 0},
     "Form :",
     kFormNameFont,
     kCentred | kAutoSize | kTransparent},
    {ControlKind::Label,
     "Label2",
     {4605, 315, 0, 0},
     "Controls to be converted",
     std::nullopt,
     kCentred | kAutoSize | kTransparent},
    {ControlKind::ListBox, "List2", {4215, 570, 2895, 3345}, "", std::nullopt, kWhiteBackground},
    {ControlKind::CommandButton,
     "cmdOK",
     {8310, 570, 990, 405},
     "&OK",
     std::nullopt,
     kDefaultButton},
    {ControlKind::CommandButton, "cmdCancel", {8310, 1065, 990, 405}, "&Cancel"},
    {ControlKind::CommandButton, "cmdHelp", {8310, 1560, 990, 405}, "&Help"},
    {ControlKind::CommandButton, "cmdOptions", {7215, 570, 990, 405}, "O&ptions..."},
};

// Fills a list widget with the entries and highlights the current one, without reporting the
// refill as the user's clicks.
void Fill(QListWidget& widget, const std::vector<std::string>& entries,
          const std::optional<std::size_t>& current) {
  const QSignalBlocker quiet(widget);
  widget.clear();
  for (const std::string& entry : entries)
    widget.addItem(FromWindows1252(entry));
  if (current && *current < entries.size())
    widget.setCurrentRow(static_cast<int>(*current));
}

// A list's current entry is its selected one, as a click or the arrow keys make it; the focus
// alone makes none.
std::optional<std::size_t> CurrentOf(const QListWidget& widget) {
  const QList<QListWidgetItem*> selected = widget.selectedItems();
  if (selected.isEmpty())
    return std::nullopt;
  return static_cast<std::size_t>(widget.row(selected.front()));
}

bool CurrentTextSet(const QListWidget& widget) {
  const QList<QListWidgetItem*> selected = widget.selectedItems();
  return !selected.isEmpty() && !selected.front()->text().isEmpty();
}

}  // namespace

MPickFrm::MPickFrm(UiContext& context, QWidget* parent)
    : FormDialog(context, "pick controls", parent) {
  setObjectName(QStringLiteral("MPickFrm"));
  setWindowTitle(
      QStringLiteral("Select the controls you wish to convert to code from the list on "
                     "the Left"));
  const float tpp = context.TwipsPerPixel();
  // Centred at the bottom of the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int left = (static_cast<int>(screen.width() * tpp) - kWidth) / 2;
  const int top = static_cast<int>(screen.height() * tpp) - kHeight;
  PlaceFixedDialog(*this, {left, top, kWidth, kHeight}, tpp);

  const Controls controls = BuildControls(*this, kLayout, tpp);
  available_ = controls.Get<QListWidget>("List1");
  chosen_ = controls.Get<QListWidget>("List2");
  add_ = controls.Get<QPushButton>("cmdAdd");
  remove_ = controls.Get<QPushButton>("cmdRemove");
  formName_ = controls.Get<QLabel>("lblFormName");
  add_->setEnabled(false);
  remove_->setEnabled(false);
  SetTabOrder(controls, {"List1", "cmdOK", "cmdCancel", "cmdHelp", "List2", "cmdAdd", "cmdRemove",
                         "cmdOptions"});
  SetFramedControls({available_, chosen_});

  connect(available_, &QListWidget::itemSelectionChanged, this, [this] {
    lists_->availableCurrent = CurrentOf(*available_);
    add_->setEnabled(CurrentTextSet(*available_));
  });
  connect(chosen_, &QListWidget::itemSelectionChanged, this, [this] {
    lists_->chosenCurrent = CurrentOf(*chosen_);
    remove_->setEnabled(CurrentTextSet(*chosen_));
  });
  connect(available_, &QListWidget::itemDoubleClicked, this, &MPickFrm::Add);
  connect(add_, &QPushButton::clicked, this, &MPickFrm::Add);
  connect(remove_, &QPushButton::clicked, this, &MPickFrm::Remove);
  connect(controls.Get<QPushButton>("cmdOK"), &QPushButton::clicked, this, [this] {
    AcceptSelection(Context().app, *lists_);
    accept();
  });
  connect(controls.Get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
  connect(this, &QDialog::rejected, this, [this] {
    CancelSelection(Context().app, *lists_);
    ShowLists();
  });
  connect(controls.Get<QPushButton>("cmdHelp"), &QPushButton::clicked, this, &FormDialog::ShowHelp);
  connect(controls.Get<QPushButton>("cmdOptions"), &QPushButton::clicked, this, [this] {
    if (options_)
      options_();
  });
}

void MPickFrm::Choose(SelectionLists& lists) {
  lists_ = &lists;
  formName_->setText(FromWindows1252("FORM: " + FormFileAsShown(Context().app.project)));
  formName_->adjustSize();
  ShowLists();
  UpdateButtons();
  exec();
}

void MPickFrm::ShowLists() {
  Fill(*available_, lists_->available, lists_->availableCurrent);
  Fill(*chosen_, lists_->chosen, lists_->chosenCurrent);
}

void MPickFrm::UpdateButtons() {
  add_->setEnabled(CurrentTextSet(*available_));
  remove_->setEnabled(CurrentTextSet(*chosen_));
}

void MPickFrm::Activated() {
  available_->setFocus();
  if (Activate(*lists_)) {
    ShowLists();
    add_->setEnabled(true);
  }
}

QWidget* MPickFrm::PointerTarget() {
  return available_;
}

void MPickFrm::Add() {
  AddToSelection(Context().app.platform.dialogs, *lists_);
  ShowLists();
  UpdateButtons();
}

void MPickFrm::Remove() {
  RemoveFromSelection(Context().app.platform.dialogs, *lists_);
  ShowLists();
  UpdateButtons();
}

}  // namespace quorva
