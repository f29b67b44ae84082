// Enter and Esc in every window of the program: Enter presses the focused command button, and
// elsewhere the window's default button; Esc its cancel button. Each row focuses one control,
// presses the key and names the buttons that ran.
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "conversion/picking.h"
#include "output/print_cancel.h"
#include "support/modal_script.h"
#include "support/test_surface.h"
#include "support/ui_session.h"
#include "support/window_steps.h"
#include "ui/backup_panel.h"
#include "ui/codeview/cncl_prnt.h"
#include "ui/exit_rem.h"
#include "ui/mpick_frm.h"
#include "ui/new_sub_dr.h"
#include "ui/opt_form.h"
#include "ui/pic_form.h"
#include "ui/pic_form2.h"
#include "ui/splash.h"
#include "ui/tech_supp.h"

namespace quorva {
namespace {

using testing::ModalScript;
using testing::UiSession;

// Records the object name of every push button of the window that is clicked.
void RecordClicks(QWidget* window, QStringList& ran) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    QObject::connect(button, &QPushButton::clicked, window,
                     [&ran, button] { ran << button->objectName(); });
  }
}

// Focuses the named control of the shown window and presses the key on it.
void PressOn(QWidget* window, const char* name, Qt::Key key) {
  auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
  QVERIFY2(control != nullptr, name);
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  control->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY2(control->hasFocus(), name);
  QTest::keyClick(control, key);
}

struct Row {
  const char* focused;
  Qt::Key key;
  QStringList ran;  // the buttons the key pressed, in order
  // Answers for the modal dialogs that pressing the button opens.
  int nestedDialogs = 0;
};

// Opens a modal dialog (open runs its exec), presses the key of the row on its control, and
// closes it when the key left it open; the buttons that ran.
QStringList RunModal(const std::function<void()>& open, const Row& row);

// The row as a failure names it.
QByteArray Named(const Row& row, const QStringList& ran) {
  return QByteArray(row.focused) + (row.key == Qt::Key_Escape ? " Esc" : " Enter") + " ran [" +
         ran.join(',').toLatin1() + "]";
}

#define CHECK_ROW(buttons, row)                  \
  do {                                           \
    const QStringList got = (buttons);           \
    QVERIFY2(got == (row).ran, Named(row, got)); \
  } while (false)

QStringList RunModal(const std::function<void()>& open, const Row& row) {
  ModalScript modals;
  QStringList ran;
  modals.Then([&ran, row](QWidget* dialog) {
    RecordClicks(dialog, ran);
    PressOn(dialog, row.focused, row.key);
    QPointer<QWidget> still(dialog);
    if (still && still->isVisible())
      qobject_cast<QDialog*>(dialog)->reject();
  });
  for (int i = 0; i < row.nestedDialogs; ++i)
    modals.Then(testing::Reject());
  open();
  // A dialog the row did not expect (or one left open) fails the row.
  for (const std::string& title : modals.Unexpected())
    ran << QStringLiteral("unexpected: ") + QString::fromStdString(title);
  return ran;
}

const Qt::Key Enter = Qt::Key_Return;
const Qt::Key Esc = Qt::Key_Escape;

class EnterKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void theListDialogs() {
    UiSession s;
    const Row rows[] = {
        {"List1", Enter, {"cmdOK"}},
        {"cmdOK", Enter, {"cmdOK"}},
        {"cmdCancel", Enter, {"cmdCancel"}},
        {"cmdHelp", Enter, {"cmdHelp"}},
        {"List1", Esc, {}},
    };
    for (const Row& row : rows) {
      PicForm form(s.Context(), &s.Window());
      CHECK_ROW(RunModal([&] { form.Choose({"MAIN.FRM", "ABOUT.FRM"}); }, row), row);
      PicForm2 copies(s.Context(), &s.Window());
      CHECK_ROW(RunModal([&] { copies.Choose({"C:\\VB\\VB.EXE"}); }, row), row);
    }
  }

  void theControlsDialog() {
    UiSession s;
    s.LoadAndShow();
    {
      ModalScript picks;
      testing::PickSample(s, picks);
      testing::PickMainForm(s, picks);
    }
    const Row rows[] = {
        {"List1", Enter, {"cmdOK"}},
        {"cmdAdd", Enter, {"cmdAdd"}},
        {"cmdOK", Enter, {"cmdOK"}},
        {"cmdCancel", Enter, {"cmdCancel"}},
        {"cmdHelp", Enter, {"cmdHelp"}},
        {"cmdOptions", Enter, {"cmdOptions"}, 1},  // the options dialog, closed again
        {"List2", Enter, {"cmdOK"}},
        {"List1", Esc, {}},
    };
    for (const Row& row : rows) {
      MPickFrm dialog(s.Context(), &s.Window());
      SelectionLists lists;
      lists.available = {"Label Label1", "Line Line1"};
      dialog.SetOptionsCommand([&s] {
        OptForm options(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
        options.Edit();
      });
      CHECK_ROW(RunModal([&] { dialog.Choose(lists); }, row), row);
    }
  }

  void theOptionsDialog() {
    UiSession s;
    // Without a default button, Enter outside the buttons presses none.
    const Row rows[] = {
        {"cmdOK", Enter, {"cmdOK"}},
        {"cmdCancel", Enter, {"cmdCancel"}},
        {"cmdHelp", Enter, {"cmdHelp"}},
        {"cmdSelectPrinter", Enter, {"cmdSelectPrinter"}, 1},
        {"cmdCodefnt", Enter, {"cmdCodefnt"}, 1},
        {"cmdHdrfnt", Enter, {"cmdHdrfnt"}, 1},
        {"cmdWaterfnt", Enter, {"cmdWaterfnt"}, 1},
        {"chkAllLbls", Enter, {}},
        {"txtWatermark", Enter, {}},
        {"cmdOK", Esc, {}},
    };
    for (const Row& row : rows) {
      OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
      CHECK_ROW(RunModal([&] { dialog.Edit(); }, row), row);
    }
  }

  void theBackupDialog() {
    UiSession s;
    s.LoadAndShow();
    {
      ModalScript picks;
      testing::PickSample(s, picks);
    }
    const Row rows[] = {
        {"cmdOK", Enter, {"cmdOK"}},
        {"cmdCancel", Enter, {"cmdCancel"}},
        {"cmdHelp", Enter, {"cmdHelp"}},
        {"txtNewSubDir", Enter, {"cmdOK"}},
        {"cmdHelp", Esc, {}},
    };
    for (const Row& row : rows) {
      NewSubDr dialog(s.Context(), &s.Window());
      CHECK_ROW(RunModal([&] { dialog.Run(); }, row), row);
      // Only OK made a copy.
      QCOMPARE(dialog.Copied(), row.ran == QStringList{"cmdOK"});
    }
  }

  void theOneButtonWindows() {
    UiSession s;
    for (const Qt::Key key : {Enter, Qt::Key_Enter}) {
      TechSupp support(s.Context(), &s.Window());
      QCOMPARE(RunModal([&] { support.ShowSupport(); }, {"cmdOK", key, {}}), QStringList{"cmdOK"});
      Splash about(&s.Window());
      QCOMPARE(RunModal([&] { about.ShowAbout(); }, {"cmdOK", key, {}}), QStringList{"cmdOK"});
    }
  }

  void theExitReminder() {
    UiSession s;
    s.LoadAndShow();
    const struct {
      const char* focused;
      const char* chosen;
    } rows[] = {{"cmdCreate", "create"},
                {"cmdSaveFile", "save"},
                {"cmdPrintAll", "print"},
                {"cmdExitNow", "exit"},
                {"cmdHelp", "help"}};
    for (const auto& row : rows) {
      QStringList chosen;
      ExitRem reminder(s.Context(),
                       {[&] { chosen << "create"; }, [&] { chosen << "save"; },
                        [&] { chosen << "print"; }, [&] { chosen << "exit"; }},
                       &s.Window());
      reminder.ShowReminder();
      QVERIFY(QTest::qWaitForWindowExposed(&reminder));
      s.HelpCalls().calls.clear();
      PressOn(&reminder, row.focused, Enter);
      if (!s.HelpCalls().calls.empty())
        chosen << "help";
      QCOMPARE(chosen, QStringList{row.chosen});
      reminder.hide();
    }
  }

  void thePrintCancelWindow() {
    UiSession s;
    testing::TestPrinter printer(11520, 15840);
    CnclPrnt window(15.0f);
    PrintCancel cancel(printer, s.App().platform.dialogs, window);
    window.Show(cancel);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList ran;
    RecordClicks(&window, ran);
    PressOn(&window, "cmdCancelPrint", Enter);
    QCOMPARE(ran, QStringList{"cmdCancelPrint"});
  }

  void theBackupQuestionInTheMainWindow() {
    const struct {
      const char* focused;
      QStringList ran;
    } rows[] = {
        {"cmdMakeProj", {"cmdMakeProj"}}, {"cmdClose", {"cmdClose"}}, {"cmdHelp2", {"cmdHelp2"}}};
    for (const auto& row : rows) {
      UiSession s;
      s.LoadAndShow();
      ModalScript modals;
      testing::PickSample(s, modals);
      QVERIFY(s.Window().Panel()->isVisible());
      modals.Then(testing::Reject());  // the backup dialog that Yes opens
      QStringList ran;
      RecordClicks(s.Window().Panel(), ran);
      PressOn(&s.Window(), row.focused, Enter);
      QCOMPARE(ran, row.ran);
    }
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::EnterKeysTest)
#include "enter_keys_test.moc"
