// TrimMain: the commands, the keyboard, activation and the end of the program.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>

#include "basic/text.h"
#include "batch/save_target.h"
#include "conversion/picking.h"
#include "host/visual_basic_control.h"
#include "output/code_clipboard.h"
#include "output/save_code.h"
#include "pipeline/execute_conversion.h"
#include "qtplatform/qt_print_setup.h"
#include "settings/printer_change.h"
#include "ui/codeview/code_view.h"
#include "ui/codeview/print_command.h"
#include "ui/convert_all_progress.h"
#include "ui/image_button.h"
#include "ui/picking_windows.h"
#include "ui/preview_form.h"
#include "ui/trim_main.h"
#include "ui/trim_main_host.h"
#include "ui/window_helpers.h"

namespace quorva {

void TrimMain::RunCommand(const std::function<void()>& command) {
  if (!windowEnabled_ || ended_)
    return;
  try {
    command();
  } catch (const ProgramEnd&) {
    EndProgramNow();
  } catch (const std::exception& failure) {
    // Every failure the steps know of has its own message; this is for the ones they do not.
    app_.platform.dialogs.SetBusyPointer(false);
    app_.platform.dialogs.SetMainWindowEnabled(true);
    app_.platform.dialogs.Message(std::string("Quorva could not finish this command:") +
                                      std::string(LB) + std::string(LB) + failure.what(),
                                  Icon::Stop);
  }
}

void TrimMain::EndProgramNow() {
  ended_ = true;
  app_.platform.dialogs.SetBusyPointer(false);
  emit programEnding();
  // Every window of the program closes; the program's loop ends on programEnded.
  QApplication::closeAllWindows();
  emit programEnded();
}

void TrimMain::closeEvent(QCloseEvent* event) {
  if (ended_) {
    event->accept();
    return;
  }
  // A disabled window is waiting for work to finish and cannot be closed.
  if (!windowEnabled_) {
    event->ignore();
    return;
  }
  // Closed through its title bar, the program ends without saving the settings; the
  // conversion's temporary files go all the same, so nothing is left in the project.
  DeleteTempFiles(app_);
  EndProgramNow();
  event->accept();
}

void TrimMain::PickProjectCommand() {
  RunCommand([this] { PickProject(app_, *picking_, lists_); });
}

void TrimMain::PickFormCommand() {
  RunCommand([this] { PickForm(app_, *picking_, lists_); });
}

void TrimMain::PickControlsCommand() {
  RunCommand([this] { PickControls(app_, *picking_, lists_); });
}

void TrimMain::ExecuteCommand() {
  RunCommand([this] { ExecuteConversion(app_); });
}

void TrimMain::ConvertAllFormsCommand() {
  RunCommand([this] {
    Dialogs& dialogs = app_.platform.dialogs;
    const std::size_t count = app_.conversion.formList.size();
    const std::string question = "Quorva will convert every label, line and shape of each of the " +
                                 std::to_string(count) + (count == 1 ? " form" : " forms") +
                                 " of this project, and make one new project that holds " +
                                 "the new forms in place of the originals." + std::string(LB) +
                                 std::string(LB) +
                                 "Your original project and form(s) will NEVER be modified." +
                                 std::string(LB) + std::string(LB) + "Do you wish to go on?";
    if (dialogs.Message(question, Icon::Question, Buttons::YesNo) != Answer::Yes)
      return;
    dialogs.SetBusyPointer(true);
    dialogs.SetMainWindowEnabled(false);
    ConvertAllProgress progress(this, dialogs);
    FormControlsChoice everyControl;
    FormsSummary summary;
    // Made, the new project ends the program; reaching here, none was made.
    ConvertAllForms(app_, everyControl, progress, summary);
    dialogs.SetBusyPointer(false);
    dialogs.SetMainWindowEnabled(true);
    dialogs.Message("No new project was made.");
  });
}

void TrimMain::ExitCommand() {
  RunCommand([this] { ExitProgram(app_); });
}

void TrimMain::HelpContentsCommand() {
  RunCommand([this] { context_.ShowHelp("Contents"); });
}

void TrimMain::DeclineBackupCommand() {
  RunCommand([this] { DeclineBackup(app_); });
}

void TrimMain::BackupHelpCommand() {
  RunCommand([this] { context_.ShowHelp("Making a backup of your project"); });
}

void TrimMain::SaveCodeCommand() {
  RunCommand([this] { SaveCodeToFile(app_, saveDialog_); });
}

void TrimMain::PrintCodeCommand() {
  // The PDF printer's file may not be one of the project's own files, as for the batch's save.
  RunCommand([this] {
    quorva::PrintCodeCommand(app_, services_.printer, this,
                             [this](const std::string& path) { return ProjectFileAt(app_, path); });
  });
}

void TrimMain::PrintSetupCommand() {
  RunCommand([this] {
    const std::string before = Trim(DescribeCurrentPrinter(services_.printer));
    const std::optional<int> copies =
        ShowPrintSetup(this, services_.printer, [this] { context_.ShowHelp("File"); });
    if (!copies)
      return;
    AdoptPrinterChange(
        app_, services_.printerFonts, before, DescribeCurrentPrinter(services_.printer),
        [this](std::string& error) { return PrintBlankPage(services_.printer, error); });
  });
}

void TrimMain::CutCommand() {
  RunCommand([this] { CopyCodeToClipboard(app_, clipboard_, true); });
}

void TrimMain::CopyCommand() {
  RunCommand([this] { CopyCodeToClipboard(app_, clipboard_, false); });
}

void TrimMain::AdviceViewCommand() {
  RunCommand([this] { ShowAdviceView(); });
}

void TrimMain::CodeViewCommand() {
  RunCommand([this] { quorva::ShowCodeView(app_, pages_); });
}

void TrimMain::PreviewViewCommand() {
  RunCommand([this] {
    if (!preview_)
      preview_ = new PreviewForm(this, services_.profile.SettingsDirectory());
    if (!preview_->Prepared()) {
      const BusyScope busy(app_.platform.dialogs);
      preview_->Prepare(app_);
    }
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
  });
}

void TrimMain::PreviousPageCommand() {
  RunCommand([this] { ShowPreviousCodePage(app_, pages_); });
}

void TrimMain::NextPageCommand() {
  RunCommand([this] { ShowNextCodePage(app_, pages_); });
}

void TrimMain::OverviewCommand() {
  RunCommand([this] { context_.ShowHelp("Quorva (Main Menu)"); });
}

void TrimMain::SearchCommand() {
  RunCommand([this] { context_.ShowHelp(""); });
}

void TrimMain::DeepThoughtsCommand() {
  RunCommand([this] { context_.ShowHelp("deep thoughts"); });
}

void TrimMain::PressByKey(ImageButton* button, void (TrimMain::*command)()) {
  if (!StepEnabled(button))
    return;
  button->DrawOutline();
  button->repaint();
  (this->*command)();
  button->DrawOutline();
}

bool TrimMain::HandleKey(QKeyEvent* key) {
  if (key->modifiers() == Qt::AltModifier) {
    switch (key->key()) {
      case Qt::Key_P:
        PressByKey(pickProject_, &TrimMain::PickProjectCommand);
        return true;
      case Qt::Key_M:
        PressByKey(pickForms_, &TrimMain::PickFormCommand);
        return true;
      case Qt::Key_C:
        PressByKey(pickControls_, &TrimMain::PickControlsCommand);
        return true;
      case Qt::Key_U:
        PressByKey(execute_, &TrimMain::ExecuteCommand);
        return true;
      case Qt::Key_X:
        PressByKey(exit_, &TrimMain::ExitCommand);
        return true;
      case Qt::Key_L:
        PressByKey(help_, &TrimMain::HelpContentsCommand);
        return true;
      default:
        return false;
    }
  }
  if (key->key() == Qt::Key_F1) {
    const std::string keyword = HelpKeywordFor(QApplication::focusWidget());
    RunCommand([this, keyword] { context_.ShowHelp(keyword); });
    return true;
  }
  return false;
}

bool TrimMain::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every key pressed in it before the control that has the focus.
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
    return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this || ended_)
    return QMainWindow::eventFilter(watched, event);
  if (windowEnabled_ && PressFocusedButton(watched, event))
    return true;
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = key->key();
  const bool stepLetter = code == Qt::Key_P || code == Qt::Key_M || code == Qt::Key_C ||
                          code == Qt::Key_U || code == Qt::Key_X || code == Qt::Key_L;
  const bool ours = (key->modifiers() == Qt::AltModifier && stepLetter) || code == Qt::Key_F1;
  if (!ours)
    return QMainWindow::eventFilter(watched, event);
  if (type == QEvent::ShortcutOverride) {
    event->accept();  // the key comes as a key press, not as a menu shortcut
    return false;
  }
  if (!windowEnabled_)
    return true;
  return HandleKey(key);
}

bool TrimMain::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !ended_) {
    // A window of the program's own gave the focus back (or this is the first showing): that
    // is an activation of the main window; coming back from another program is not.
    if (!firstActivationDone_ || context_.formWasActive) {
      context_.formWasActive = false;
      Activated();
    }
  }
  return QMainWindow::event(event);
}

void TrimMain::Activated() {
  if (!codeView_->KeepsDrawing())
    Redraw();
  quorva::PointMouseAt(*pickProject_, *this, kMainWindowCaptionAllowance, app_.twipsPerPixel);
  if (!firstActivationDone_) {
    firstActivationDone_ = true;
    // After the activation itself, so that the questions come over a window that is shown.
    QMetaObject::invokeMethod(this, &TrimMain::FirstActivation, Qt::QueuedConnection);
  }
}

void TrimMain::FirstActivation() {
  RunCommand([this] {
    const QRect kept = geometry();
    const QPoint keptAt = pos();
    VisualBasicHost host{services_.desktop, services_.clock, *host_};
    const bool closed = CloseRunningVisualBasic(app_, host);
    app_.platform.dialogs.SetMainWindowEnabled(true);
    if (!closed) {
      app_.platform.dialogs.SetBusyPointer(false);
      ExitProgram(app_);
    }
    move(keptAt);
    resize(kept.size());
    app_.platform.dialogs.DoEvents();
    update();
  });
}

}  // namespace quorva
