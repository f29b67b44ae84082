#include "ui/exit_rem.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/figures.h"

namespace quorva {

namespace {

constexpr int kWidth = 2730;
constexpr int kHeight = 2415;

// Each choice: its button and, to the left of it, its label.
constexpr ControlSpec kLayout[] = {
    {ControlKind::CommandButton,
     "cmdCreate",
     {1905, 240, 555, 285},
     "1",
     std::nullopt,
     kDefaultButton},
    {ControlKind::CommandButton, "cmdSaveFile", {1905, 660, 555, 285}, "2"},
    {ControlKind::CommandButton, "cmdPrintAll", {1905, 1080, 555, 285}, "3"},
    {ControlKind::CommandButton, "cmdExitNow", {1905, 1560, 555, 285}, ""},
    {ControlKind::CommandButton, "cmdHelp", {1905, 1980, 555, 285}, ""},
    {ControlKind::Label,
     "Label3",
     {240, 285, 1605, 195},
     "Create new project",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label1",
     {240, 705, 1605, 195},
     "Save code to file",
     std::nullopt,
     kOneLine},
    {ControlKind::Label, "Label2", {240, 1125, 1605, 195}, "Print code", std::nullopt, kOneLine},
    {ControlKind::Label, "Label4", {240, 1605, 1605, 195}, "Exit  Quorva", std::nullopt, kOneLine},
    {ControlKind::Label, "Label5", {240, 2025, 1605, 195}, "Help", std::nullopt, kOneLine},
};

constexpr ShapeSpec kShapes[] = {{"Shape1", {150, 120, 2445, 2205}, 0x000000}};
// Between the numbered choices and Exit and Help.
constexpr LineSpec kLines[] = {{"Line1", 150, 1455, 2610, 1455, 0x808080}};

}  // namespace

ExitRem::ExitRem(UiContext& context, Choices choices, QWidget* parent)
    : FormDialog(context, "Options after execute is complete", parent),
      choices_(std::move(choices)) {
  setObjectName(QStringLiteral("ExitRem"));
  setWindowTitle(QStringLiteral("3 choices..."));
  setModal(false);
  SetNormalPointerWhileActive(true);
  const float tpp = context.TwipsPerPixel();
  FixInnerSize(*this, kWidth, kHeight, tpp);
  controls_ = BuildControls(*this, kLayout, tpp);
  BuildFigures(*this, kShapes, kLines, tpp, controls_);
  for (const char* label : {"Label3", "Label1", "Label2", "Label4", "Label5"})
    controls_.Get<QLabel>(label)->setAlignment(Qt::AlignRight | Qt::AlignTop);
  SetBackColour(*controls_.Get("cmdCreate"), 0xFFFFFF);
  SetTabOrder(controls_, {"cmdCreate", "cmdSaveFile", "cmdPrintAll", "cmdExitNow", "cmdHelp"});
  SetFramedControls({controls_.Get("Shape1")});

  const auto run = [](const std::function<void()>& choice) {
    if (choice)
      choice();
  };
  connect(controls_.Get<QPushButton>("cmdCreate"), &QPushButton::clicked, this, [this, run] {
    // Making the new project lets window events run while it waits for Visual Basic: no
    // choice of the reminder may start again meanwhile.
    if (creating_)
      return;
    creating_ = true;
    SetChoicesEnabled(false);
    struct Done {
      ExitRem* reminder;
      ~Done() {
        reminder->creating_ = false;
        reminder->SetChoicesEnabled(true);
      }
    } done{this};
    run(choices_.createNewProject);
    hide();
  });
  // The dialogs of saving and printing belong to the main window; the reminder, which stays,
  // takes the keys back after them.
  const auto runAndStay = [this, run](const std::function<void()>& choice) {
    run(choice);
    if (isVisible())
      TakeFocus();
  };
  connect(controls_.Get<QPushButton>("cmdSaveFile"), &QPushButton::clicked, this,
          [this, runAndStay] { runAndStay(choices_.saveCode); });
  connect(controls_.Get<QPushButton>("cmdPrintAll"), &QPushButton::clicked, this,
          [this, runAndStay] { runAndStay(choices_.printCode); });
  connect(controls_.Get<QPushButton>("cmdExitNow"), &QPushButton::clicked, this,
          [this, run] { run(choices_.exitNow); });
  connect(controls_.Get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
          &FormDialog::ShowHelp);
}

void ExitRem::SetChoicesEnabled(bool enabled) {
  for (const char* button : {"cmdCreate", "cmdSaveFile", "cmdPrintAll", "cmdExitNow", "cmdHelp"})
    controls_.Get(button)->setEnabled(enabled);
}

void ExitRem::ShowReminder() {
  move(0, screen()->geometry().height() / 7);
  show();
  TakeFocus();
}

void ExitRem::TakeFocus() {
  raise();
  activateWindow();
}

void ExitRem::Activated() {
  controls_.Get("cmdCreate")->setFocus();
}

QWidget* ExitRem::PointerTarget() {
  return controls_.Get("cmdCreate");
}

void ExitRem::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  FormDialog::keyPressEvent(event);
}

}  // namespace quorva
