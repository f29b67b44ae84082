// TrimMain: loading, and what the engine's steps ask of the window.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "conversion/picking.h"
#include "host/visual_basic_startup.h"
#include "qtplatform/twips_per_pixel.h"
#include "settings/settings_file.h"
#include "settings/start_settings.h"
#include "ui/backup_panel.h"
#include "ui/codeview/code_view.h"
#include "ui/image_button.h"
#include "ui/picking_windows.h"
#include "ui/trim_main.h"
#include "ui/window_helpers.h"

namespace quorva {

void TrimMain::Load() {
  Dialogs& dialogs = app_.platform.dialogs;
  dialogs.SetBusyPointer(true);
  app_.twipsPerPixel = MeasureTwipsPerPixel(*this);
  const float tpp = app_.twipsPerPixel;
  app_.saveSettings = [this](Application& app) {
    return SaveSettings(app, services_.profile, PlacementInTwips());
  };

  const QRect screen = this->screen()->geometry();
  const TwipsSize screenTwips{screen.width() * tpp, screen.height() * tpp};
  const TwipsSize windowTwips{static_cast<float>(kDesignedPlacement.width),
                              static_cast<float>(kDesignedPlacement.height)};
  const StartSettingsResult start =
      StartSettings(app_, services_.profile, services_.printerFonts, screenTwips, windowTwips);
  PlaceInTwips(start.window);
  SettleVisualBasicLocation(app_, *picking_, !start.loaded);

  // The window may not be narrower than its six buttons, nor lower than the buttons, the two
  // page buttons and some room for the code. The frame's allowance is the difference of the
  // widths, for the height too.
  layout()->activate();
  const int frameAllowance = width() - centralWidget()->width();
  int buttonsWidth = 0;
  for (const ImageButton* button :
       {pickProject_, pickForms_, pickControls_, execute_, exit_, help_})
    buttonsWidth += button->width();
  const int minimumHeight =
      frameAllowance + help_->height() + 2 * nextPage_->height() + TwipsToPixels(1900, tpp);
  setMinimumSize(frameAllowance + buttonsWidth, minimumHeight);

  app_.twipsPerPixel = MeasureTwipsPerPixel(*this);
  EnterStartState(app_);
  dialogs.SetBusyPointer(false);
  LayOut();
}

WindowPlacement TrimMain::PlacementInTwips() const {
  const float tpp = app_.twipsPerPixel;
  const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
  const QRect geometry = normal ? this->geometry() : normalGeometry();
  const QPoint at = normal ? frameGeometry().topLeft() : normalGeometry().topLeft();
  return {at.x() * tpp, at.y() * tpp, geometry.width() * tpp, geometry.height() * tpp};
}

void TrimMain::PlaceInTwips(const WindowPlacement& placement) {
  const float tpp = app_.twipsPerPixel;
  const auto pixels = [tpp](float twips) { return static_cast<int>(std::lround(twips / tpp)); };
  move(pixels(placement.left), pixels(placement.top));
  resize(pixels(placement.width), pixels(placement.height));
}

void TrimMain::SetCommandEnabled(Command command, bool enabled) {
  switch (command) {
    case Command::PickProject:
      SetStepEnabled(pickProject_, image4_, enabled);
      break;
    case Command::PickForm:
      SetStepEnabled(pickForms_, image1_, enabled);
      break;
    case Command::PickControls:
      SetStepEnabled(pickControls_, image2_, enabled);
      break;
    case Command::Execute:
      SetStepEnabled(execute_, image3_, enabled);
      break;
    case Command::OpenProjectMenu:
      Action("menuOpenProj")->setEnabled(enabled);
      break;
    case Command::BackupProjectMenu:
      Action("menuBackupProj")->setEnabled(enabled);
      break;
    case Command::ConvertAllFormsMenu:
      Action("menuConvertAll")->setEnabled(enabled);
      break;
  }
}

void TrimMain::SetStepEnabled(ImageButton* button, QLabel* hiddenImage, bool enabled) {
  const bool now = StepEnabled(button);
  if (now == enabled)
    return;
  // The faces change places through the window's picture holder: the greyed face always goes
  // with the disabled state.
  const QPixmap holder = button->Picture();
  button->SetPicture(hiddenImage->pixmap());
  hiddenImage->setPixmap(holder);
  button->setEnabled(enabled);
}

bool TrimMain::StepEnabled(const ImageButton* button) {
  // The state the button was given, whatever the window's own.
  return !button->testAttribute(Qt::WA_ForceDisabled);
}

void TrimMain::PointMouseAt(Command command) {
  QWidget* target = StepButton(command);
  if (target == nullptr)
    return;
  // What is pending runs first, so the pointer lands on the step after a dialog's activation.
  app_.platform.dialogs.DoEvents();
  quorva::PointMouseAt(*target, *this, kMainWindowCaptionAllowance, app_.twipsPerPixel);
}

void TrimMain::ShowBackupQuestion() {
  const int w = centralWidget()->width();
  const int h = centralWidget()->height();
  // Centred, at the foot of the visible part of the display area.
  panel_->move((w - panel_->width()) / 2, h - help_->height() - panel_->height() - 3);
  panel_->show();
  panel_->raise();
}

void TrimMain::HideBackupQuestion() {
  panel_->hide();
}

bool TrimMain::ShowCodeView(std::string& errorText) {
  codeView_->Area().Cls();
  return codeView_->StartCodeView(errorText);
}

void TrimMain::ShowFirstCodePage() {
  quorva::ShowFirstCodePage(app_, pages_);
}

void TrimMain::EnableCodeCommands() {
  for (const char* name : {"menuSaveCode", "menuCut", "menuCopy", "menuCode", "menuPreview"})
    Action(name)->setEnabled(true);
  printCode_->setEnabled(true);
  editMenu_->setEnabled(true);
}

Surface* TrimMain::CodeArea() {
  return &codeView_->Area();
}

void TrimMain::ShowPageCommand(PageCommand command, bool shown) {
  QPushButton* button = command == PageCommand::Next ? nextPage_ : prevPage_;
  button->setVisible(shown);
  if (shown)
    button->raise();
  Action(command == PageCommand::Next ? "MenuNextPage" : "menuPrevPage")->setEnabled(shown);
}

void TrimMain::CheckView(View view) {
  Action("menuAdvice")->setChecked(view == View::Advice);
  Action("menuCode")->setChecked(view == View::Code);
}

void TrimMain::ResetCodeScrollBars() {
  codeView_->ResetScrollBars();
}

void TrimMain::ShowAdviceView() {
  CheckView(View::Advice);
  ShowAdvice();
}

void TrimMain::DisableStepCommands() {
  for (Command command :
       {Command::PickForm, Command::PickControls, Command::Execute, Command::PickProject})
    SetCommandEnabled(command, false);
  Action("menuOpenProj")->setEnabled(false);
  Action("menuConvertAll")->setEnabled(false);
}

void TrimMain::StatusChanged() {
  if (InAdviceView())
    ShowAdvice();
  if (statusObserver_)
    statusObserver_(app_.statusLines, windowEnabled_);
}

void TrimMain::SetWindowEnabled(bool enabled) {
  const bool changed = enabled != windowEnabled_;
  windowEnabled_ = enabled;
  centralWidget()->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
  if (changed && statusObserver_)
    statusObserver_(app_.statusLines, windowEnabled_);
}

}  // namespace quorva
