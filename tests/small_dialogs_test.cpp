// The small windows as the user meets them: the exit reminder with its five choices, the
// splash at the start and as the About box, and the technical-support window, alone and as the
// main window opens them.
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "support/modal_script.h"
#include "support/screenshots.h"
#include "support/ui_session.h"
#include "support/window_steps.h"
#include "ui/exit_rem.h"
#include "ui/splash.h"
#include "ui/tech_supp.h"
#include "ui/window_helpers.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using testing::SaveScreenshot;
using testing::UiSession;

template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

QStringList FocusOrder(QWidget* first, int count) {
  QStringList names;
  QWidget* widget = first;
  for (int i = 0; i < count && widget != nullptr; ++i) {
    names << widget->objectName();
    widget = widget->nextInFocusChain();
    while (widget != nullptr && widget->focusPolicy() == Qt::NoFocus)
      widget = widget->nextInFocusChain();
  }
  return names;
}

// A reminder whose choices are only counted.
struct Reminder {
  explicit Reminder(UiSession& s)
      : dialog(s.Context(),
               {[this] { chosen << "create"; }, [this] { chosen << "save"; },
                [this] { chosen << "print"; }, [this] { chosen << "exit"; }},
               &s.Window()) {}
  QStringList chosen;
  ExitRem dialog;
};

class SmallDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theReminderLooksAsDesigned() {
    UiSession s;
    s.LoadAndShow();
    QTest::qWait(20);  // the main window's first activation has run
    Reminder r(s);
    ExitRem& d = r.dialog;
    s.Context().pointer.SetShape(PointerShape::Hourglass);
    d.ShowReminder();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY(!d.isModal());
    QCOMPARE(d.windowTitle(), QStringLiteral("3 choices..."));
    QCOMPARE(d.size(), QSize(182, 161));
    QCOMPARE(d.pos(), QPoint(0, 800 / 7));
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
    const struct {
      const char* button;
      const char* caption;
      const char* label;
      const char* text;
    } choices[] = {{"cmdCreate", "1", "Label3", "Create new project"},
                   {"cmdSaveFile", "2", "Label1", "Save code to file"},
                   {"cmdPrintAll", "3", "Label2", "Print code"},
                   {"cmdExitNow", "", "Label4", "Exit  Quorva"},
                   {"cmdHelp", "", "Label5", "Help"}};
    for (const auto& c : choices) {
      auto* button = Child<QPushButton>(&d, c.button);
      auto* label = Child<QLabel>(&d, c.label);
      QCOMPARE(button->text(), QString::fromLatin1(c.caption));
      QCOMPARE(label->text(), QString::fromLatin1(c.text));
      QVERIFY(label->alignment() & Qt::AlignRight);
      QVERIFY(label->geometry().right() < button->geometry().left());  // to its left
    }
    QCOMPARE(Child(&d, "cmdCreate")->geometry(), QRect(127, 16, 37, 19));
    QCOMPARE(Child(&d, "cmdHelp")->geometry(), QRect(127, 132, 37, 19));
    QCOMPARE(Child(&d, "Shape1")->geometry(), QRect(10, 8, 163, 147));
    QCOMPARE(Child(&d, "Line1")->geometry().top(), 97);
    QVERIFY(Child<QPushButton>(&d, "cmdCreate")->isDefault());
    QCOMPARE(Child(&d, "cmdCreate")->palette().color(QPalette::Button), QColor(Qt::white));
    QCOMPARE(FocusOrder(Child(&d, "cmdCreate"), 5),
             (QStringList{"cmdCreate", "cmdSaveFile", "cmdPrintAll", "cmdExitNow", "cmdHelp"}));
    QCOMPARE(d.focusWidget(), Child(&d, "cmdCreate"));
    QTRY_COMPARE(QCursor::pos(),
                 MousePointFor(*Child(&d, "cmdCreate"), d, kDialogCaptionAllowance, 15.0f));
    // While it is the active window the pointer is the normal one; it gets the hourglass back
    // when the reminder loses the focus.
    QCOMPARE(s.Context().pointer.Shape(), PointerShape::Normal);
    SaveScreenshot(d, "ExitRem");
    QTest::keyClick(&d, Qt::Key_F1);
    Child<QPushButton>(&d, "cmdHelp")->click();
    QCOMPARE(s.HelpCalls().calls,
             (std::vector<std::string>{"keyword:Options after execute is complete",
                                       "keyword:Options after execute is complete"}));
    QTest::keyClick(&d, Qt::Key_Escape);  // no cancel button: Esc does nothing
    QVERIFY(d.isVisible());
    QWidget elsewhere;  // another window takes the focus
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QCOMPARE(s.Context().pointer.Shape(), PointerShape::Hourglass);
    s.Context().pointer.SetShape(PointerShape::Normal);
    QVERIFY(r.chosen.isEmpty());
  }

  void saveAndPrintLeaveTheReminderOpenAndEnterChoosesOne() {
    UiSession s;
    Reminder r(s);
    ExitRem& d = r.dialog;
    d.ShowReminder();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    Child<QPushButton>(&d, "cmdSaveFile")->click();
    QVERIFY(d.isVisible());
    Child<QPushButton>(&d, "cmdPrintAll")->click();
    QVERIFY(d.isVisible());
    for (const char* still : {"cmdCreate", "cmdPrintAll", "cmdExitNow"})
      QVERIFY2(Child(&d, still)->isEnabled(), still);
    QCOMPARE(r.chosen, (QStringList{"save", "print"}));
    // Enter, wherever the focus is, chooses 1, the default button; the reminder then closes.
    Child(&d, "cmdCreate")->setFocus();
    QTest::keyClick(Child(&d, "cmdCreate"), Qt::Key_Return);
    QCOMPARE(r.chosen, (QStringList{"save", "print", "create"}));
    QVERIFY(!d.isVisible());
    d.ShowReminder();
    Child<QPushButton>(&d, "cmdExitNow")->click();
    QCOMPARE(r.chosen.back(), QStringLiteral("exit"));
  }

  // Making the new project lets events run; an Enter that reaches the reminder meanwhile (a
  // keystroke meant for Visual Basic) does not make it again.
  void theNewProjectIsNotMadeTwiceWhileItIsBeingMade() {
    UiSession s;
    QStringList chosen;
    QStringList enabledDuring;
    ExitRem* reminder = nullptr;
    ExitRem d(s.Context(),
              {[&] {
                 chosen << "create";
                 for (const char* b :
                      {"cmdCreate", "cmdSaveFile", "cmdPrintAll", "cmdExitNow", "cmdHelp"}) {
                   if (Child(reminder, b)->isEnabled())
                     enabledDuring << b;
                 }
                 QTest::keyClick(Child(reminder, "cmdCreate"), Qt::Key_Return);
                 Child<QPushButton>(reminder, "cmdCreate")->click();
               },
               [&] { chosen << "save"; }, [&] { chosen << "print"; }, [&] { chosen << "exit"; }},
              &s.Window());
    reminder = &d;
    d.ShowReminder();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(Child(&d, "cmdCreate"), Qt::Key_Return);
    QCOMPARE(chosen, QStringList{"create"});
    QCOMPARE(enabledDuring, QStringList());
    QVERIFY(Child(&d, "cmdCreate")->isEnabled());  // afterwards, should it be shown again
  }

  void aDeclinedConversionLeavesTheReminderBesideTheMainWindow() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ModalScript modals;
    testing::PickSample(s, modals);
    testing::PickMainForm(s, modals);
    modals.Then(testing::AddControlsThenOk({"Label lblName"}));
    w.PickControlsCommand();
    QVERIFY(w.Reminder() == nullptr);
    s.Script().QueueAnswer(Answer::No);  // no new files now
    w.ExecuteCommand();
    ExitRem* reminder = w.Reminder();
    QVERIFY(reminder != nullptr);
    QVERIFY(reminder->isVisible());
    QVERIFY(!reminder->isModal());
    QVERIFY(w.WindowEnabled());  // shown without waiting: the main window goes on
    QVERIFY(QTest::qWaitForWindowActive(reminder));

    // 2 saves the code (here the Save As dialog is cancelled) and the reminder stays.
    QString saveTitle;
    modals.Then([&](QWidget* save) {
      saveTitle = save->windowTitle();
      qobject_cast<QDialog*>(save)->reject();
    });
    Child<QPushButton>(reminder, "cmdSaveFile")->click();
    QVERIFY(!saveTitle.isEmpty());
    QVERIFY(reminder->isVisible());

    // 1 makes the new form and project; the program then ends and every window closes.
    const std::string projectDir = s.App().project.projectDir;
    QTest::keyClick(reminder, Qt::Key_Return);
    QVERIFY(w.Ended());
    QVERIFY(!reminder->isVisible());
    QVERIFY(fs::exists(projectDir + "SAMPLE0.MAK"));
    QVERIFY(fs::exists(projectDir + "quorvapi.bas"));
    QVERIFY(modals.Unexpected().empty());
  }

  void exitInTheReminderEndsTheProgramAsExitDoes() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    w.ShowExitReminder();
    QVERIFY(w.Reminder()->isVisible());
    Child<QPushButton>(w.Reminder(), "cmdExitNow")->click();
    QVERIFY(w.Ended());
    QVERIFY(!w.Reminder()->isVisible());
    QVERIFY(fs::exists(s.SettingsFolder().Path() + "Quorva.Dat"));  // the settings were saved
  }

  void theStartSplashHasNoOkButtonAndTheAboutBoxHasOne() {
    Splash splash;
    QCOMPARE(splash.TwipsPerPixel(), 15.0f);
    splash.ShowAtStart();
    QVERIFY(splash.isVisible());
    QVERIFY(!splash.isModal());
    QVERIFY(!Child(&splash, "cmdOK")->isVisible());
    QCOMPARE(splash.windowTitle(), QStringLiteral("Quorva " QUORVA_VERSION));
    QCOMPARE(splash.size(), QSize(357, 344));
    QCOMPARE(splash.pos(), QPoint((800 - 357) / 2, (800 - 344) / 2));
    QCOMPARE(Child(&splash, "Image1")->geometry(), QRect(54, 36, 248, 152));
    QCOMPARE(Child<QLabel>(&splash, "Image1")->pixmap().size(), QSize(248, 152));
    QCOMPARE(Child(&splash, "Line1")->geometry().top(), 220);
    QCOMPARE(Child(&splash, "Label1")->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    QVERIFY(!(splash.windowFlags() & Qt::WindowCloseButtonHint));
    SaveScreenshot(splash, "Splash");

    UiSession s;
    s.LoadAndShow();
    ModalScript modals;
    bool okShown = false;
    modals.Then([&](QWidget* about) {
      QCOMPARE(about->objectName(), QStringLiteral("Splash"));
      okShown = Child(about, "cmdOK")->isVisible();
      QVERIFY(Child<QPushButton>(about, "cmdOK")->isDefault());
      SaveScreenshot(*about, "Splash-About");
      QTest::keyClick(about, Qt::Key_Return);  // OK
    });
    s.Window().Action("menuAbout")->trigger();
    QVERIFY(okShown);
    QCOMPARE(modals.Pending(), std::size_t{0});
    QVERIFY(modals.Unexpected().empty());
  }

  void technicalSupportSaysWhereHelpIs() {
    UiSession s;
    s.LoadAndShow();
    ModalScript modals;
    QWidget* shown = nullptr;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      shown = d;
      QCOMPARE(d->objectName(), QStringLiteral("TechSupp"));
      QCOMPARE(d->windowTitle(), QStringLiteral("Quorva  (tech support)"));
      QCOMPARE(d->size(), QSize(630, 385));
      QCOMPARE(d->pos(), QPoint((800 - 630) / 2, (800 - 385) / 2));
      QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
      QCOMPARE(d->font().pointSizeF(), 9.75);
      QCOMPARE(Child(d, "cmdOK")->geometry(), QRect(450, 276, 83, 27));
      QVERIFY(Child<QPushButton>(d, "cmdOK")->isDefault());
      QCOMPARE(Child<QLabel>(d, "Label1")->text(), QStringLiteral("Quorva " QUORVA_VERSION));
      QVERIFY(Child<QLabel>(d, "Label2")->text().contains(QStringLiteral("Help > Contents")));
      QVERIFY(Child<QLabel>(d, "Label3")->text().contains(QStringLiteral("README")));
      QVERIFY(!Child<QLabel>(d, "Image1")->pixmap().isNull());
      QVERIFY(!Child<QLabel>(d, "Image2")->pixmap().isNull());
      QTRY_COMPARE(QCursor::pos(),
                   MousePointFor(*Child(d, "cmdOK"), *d, kDialogCaptionAllowance, 15.0f));
      SaveScreenshot(*d, "TechSupp");
      QTest::keyClick(d, Qt::Key_F1);
      Child<QPushButton>(d, "cmdOK")->click();
    });
    s.Window().Action("menuTech")->trigger();
    QVERIFY(shown != nullptr && !shown->isVisible());
    // F1 looks "contents" up as a keyword; it does not open the contents page.
    QCOMPARE(s.HelpCalls().calls, std::vector<std::string>{"keyword:contents"});
    // OK only hid it: the next command shows the same window again.
    QWidget* again = nullptr;
    modals.Then([&](QWidget* d) {
      again = d;
      qobject_cast<QDialog*>(d)->accept();
    });
    s.Window().Action("menuTech")->trigger();
    QCOMPARE(again, shown);
    QVERIFY(modals.Unexpected().empty());
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::SmallDialogsTest)
#include "small_dialogs_test.moc"
