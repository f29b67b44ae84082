// NewSubDr as the user meets it: the proposed name and its preview, the directory list, the
// keys the name box takes, the checks when it is left and their messages, the 99-copies
// limit, Delete in the directory list, the copy, and the main window's commands that open it.
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "rewrite/backup_name.h"
#include "support/modal_script.h"
#include "support/screenshots.h"
#include "support/ui_session.h"
#include "support/window_steps.h"
#include "ui/backup_panel.h"
#include "ui/new_sub_dr.h"
#include "ui/window_helpers.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::Click;
using testing::Drawn;
using testing::ModalScript;
using testing::SaveScreenshot;
using testing::UiSession;
using Lines = std::array<std::string, 6>;
using Texts = std::vector<std::string>;

template <typename T = QWidget>
T* Child(QWidget* dialog, const char* name) {
  return dialog->findChild<T*>(QString::fromLatin1(name));
}

QStringList Items(QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    texts << list->item(i)->text();
  return texts;
}

QListWidgetItem* Item(QWidget* dialog, const char* text) {
  const QList<QListWidgetItem*> found =
      Child<QListWidget>(dialog, "Dir1")->findItems(QString::fromLatin1(text), Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

Texts MessageTexts(UiSession& s) {
  Texts texts;
  for (const RecordedMessage& message : s.Script().Messages())
    texts.push_back(message.text);
  return texts;
}

// A project BUDGET.MAK in C:\VB\BUDGET with the sample's two forms and module, as the picked
// project.
struct BudgetProject {
  explicit BudgetProject(UiSession& s)
      : driveC(s.App().platform.drives.Directory('C')), dir(driveC + "VB/BUDGET/") {
    fs::create_directories(dir);
    const std::string sample = s.Projects().Path() + "sample/";
    for (const char* file : {"MAIN.FRM", "ABOUT.FRM", "SAMPLE.BAS"})
      fs::copy_file(sample + file, dir + file);
    std::ofstream(dir + "BUDGET.MAK")
        << "MAIN.FRM\r\nABOUT.FRM\r\nSAMPLE.BAS\r\nTitle=\"BUDGET\"\r\n";
    ProjectContext& project = s.App().project;
    project.projectDir = dir;
    project.projectFile = "BUDGET.MAK";
    project.projectPath = dir + "BUDGET.MAK";
  }
  void MakeDirectories(std::initializer_list<std::string> names) const {
    for (const std::string& name : names)
      fs::create_directories(dir + name);
  }
  std::string driveC;
  std::string dir;
};

// The advice after the backup is declined or the dialog cancelled.
Lines DeclinedLines(UiSession& s) {
  return {s.App().project.projectPath + " has been selected as the project.",
          "You can select the Form by using the 'Pick Form' button.",
          "",
          "",
          "",
          ""};
}

// Puts the focus in the name box, gives it the text, and leaves it for the directory list.
void EnterAndLeave(QWidget* dialog, const QString& text) {
  auto* box = Child<QLineEdit>(dialog, "txtNewSubDir");
  box->setFocus(Qt::TabFocusReason);
  box->setText(text);
  Child(dialog, "Dir1")->setFocus(Qt::TabFocusReason);
}

void ClickItem(QListWidget* list, QListWidgetItem* item) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

class NewSubDrTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnTheProjectWithTheProposedName() {
    UiSession s;
    BudgetProject budget(s);
    budget.MakeDirectories({"old", "Archive"});
    std::ofstream(budget.dir + "NOTES.TXT") << "not a directory";
    NewSubDr dialog(s.Context(), &s.Window());
    ModalScript modals;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(d->windowTitle(), QStringLiteral("Create new subdirectory and copy project files"));
      QCOMPARE(d->size(), QSize(539, 268));
      QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
      QVERIFY(d->windowFlags() & Qt::WindowMinimizeButtonHint);
      QVERIFY(d->windowFlags() & Qt::WindowMaximizeButtonHint);
      QCOMPARE(Child<QLabel>(d, "lblProjName")->text(),
               QStringLiteral("Project to be copied:  BUDGET.MAK"));
      QCOMPARE(Child<QLineEdit>(d, "txtNewSubDir")->text(), QStringLiteral("budbakup"));
      QCOMPARE(Child<QLabel>(d, "Label10")->toolTip(), QStringLiteral("c:\\vb\\budget\\budbakup"));
      QCOMPARE(Child<QLabel>(d, "Label10")->text(), QStringLiteral("c:\\vb\\budget\\budbakup"));
      // The way down from the drive, then the directories in the project's: no files.
      auto* directories = Child<QListWidget>(d, "Dir1");
      QCOMPARE(Items(directories), (QStringList{"c:\\", "VB", "BUDGET", "Archive", "old"}));
      QCOMPARE(directories->currentItem()->text(), QStringLiteral("BUDGET"));
      QCOMPARE(directories->geometry(), QRect(10, 89, 204, 167));
      QCOMPARE(Child(d, "txtNewSubDir")->geometry(), QRect(235, 89, 163, 23));
      QCOMPARE(Child(d, "cmdOK")->geometry(), QRect(438, 89, 74, 23));
      QCOMPARE(Child<QLabel>(d, "Label11")->text(),
               QStringLiteral("All project files will be copied into:"));
      QCOMPARE(Child<QLabel>(d, "Label2")->text(),
               QStringLiteral("1.  First, pick the existing directory"));
      QCOMPARE(Child<QLabel>(d, "Label7")->pos(), QPoint(414, 46));
      QVERIFY(!Child(d, "File1")->isVisible());
      QVERIFY(Child(d, "Label1")->isVisible() && Child(d, "Shape1")->isVisible());
      QCOMPARE(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("OK"));
      QVERIFY(Child<QPushButton>(d, "cmdOK")->isDefault());
      QCOMPARE(QApplication::focusWidget(), Child(d, "cmdOK"));
      QTRY_COMPARE(QCursor::pos(),
                   MousePointFor(*Child(d, "cmdOK"), *d, kDialogCaptionAllowance, 15.0f));
      SaveScreenshot(*d, "NewSubDr");
      // Tab goes from OK to the directories, the name, Cancel and Help.
      QStringList order;
      for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(order, (QStringList{"cmdOK", "Dir1", "txtNewSubDir", "cmdCancel", "cmdHelp"}));
      QVERIFY(!Child(d, "Label1")->isVisible());  // the hint went with the focus in the list
      QTest::keyClick(d, Qt::Key_F1);             // the dialog has no F1 help
      Child<QPushButton>(d, "cmdHelp")->click();
      QTest::keyClick(d, Qt::Key_Escape);
    });
    dialog.Run();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(s.HelpCalls().calls,
             std::vector<std::string>{"keyword:Making a backup of your project"});
    QCOMPARE(s.App().statusLines, DeclinedLines(s));
    QVERIFY(!fs::exists(budget.dir + "budbakup"));
    QVERIFY(modals.Unexpected().empty());
  }

  void theNameBoxTakesLettersAndDigitsUpToEight() {
    UiSession s;
    BudgetProject budget(s);
    NewSubDr dialog(s.Context(), &s.Window());
    ModalScript modals;
    QStringList shown;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      auto* box = Child<QLineEdit>(d, "txtNewSubDir");
      box->setFocus(Qt::TabFocusReason);
      box->selectAll();
      QTest::keyClicks(box, "Ab-c D9");  // the hyphen and the blank are refused
      shown << box->text();
      QTest::keyClicks(box, "efgh");  // the ninth letter is refused
      shown << box->text() << Child<QLabel>(d, "Label10")->toolTip();
      box->selectAll();
      QTest::keyClicks(box, "X");  // with everything selected, typing replaces it
      shown << box->text();
      QTest::keyClick(box, Qt::Key_Backspace);
      shown << box->text();
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    dialog.Run();
    QCOMPARE(shown, (QStringList{"abcd9", "abcd9efg", "c:\\vb\\budget\\abcd9efg", "x", ""}));
  }

  void leavingTheNameBoxChecksIt() {
    UiSession s;
    BudgetProject budget(s);
    budget.MakeDirectories({"old", "old02"});
    NewSubDr dialog(s.Context(), &s.Window());
    ModalScript modals;
    const struct {
      const char* typed;
      const char* checked;
      Texts messages;
    } cases[] = {
        {"prn", "prnbakup", {"prn is a reserved word in Windows"}},
        {"COM1", "com1bkup", {"com1 is a reserved word in Windows"}},
        {"old", "old03", {}},
        {"toolongname",
         "toolongn",
         {"A subdirectory name can only have 8 alphanumeric characters"}},
        {"my copy!", "mycopy", {}},
    };
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      for (const auto& c : cases) {
        const std::size_t before = s.Script().Messages().size();
        EnterAndLeave(d, QString::fromLatin1(c.typed));
        QCOMPARE(Child<QLineEdit>(d, "txtNewSubDir")->text(), QString::fromLatin1(c.checked));
        QCOMPARE(Child<QLabel>(d, "Label10")->toolTip(),
                 QStringLiteral("c:\\vb\\budget\\") + QString::fromLatin1(c.checked));
        const Texts all = MessageTexts(s);
        QCOMPARE(Texts(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.messages);
      }
      // An emptied box is left empty and refused by OK.
      EnterAndLeave(d, "");
      QCOMPARE(Child<QLineEdit>(d, "txtNewSubDir")->text(), QString());
      Child<QPushButton>(d, "cmdOK")->click();
      QCOMPARE(MessageTexts(s).back(), std::string(kEmptyBackupNameMessage));
      QVERIFY(d->isVisible());
      // Enter in the box copies at once: the name is checked all the same.
      auto* box = Child<QLineEdit>(d, "txtNewSubDir");
      box->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(box, "aux");
      QTest::keyClick(box, Qt::Key_Return);
      QCOMPARE(box->text(), QStringLiteral("auxbakup"));
      QCOMPARE(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("Close"));
      Child<QPushButton>(d, "cmdOK")->click();
    });
    dialog.Run();
    QVERIFY(fs::exists(budget.dir + "auxbakup/BUDGET.MAK"));
    QVERIFY(!fs::exists(budget.dir + "prnbakup"));
    QVERIFY(modals.Unexpected().empty());
  }

  void ninetyNineCopiesCloseTheDialog() {
    UiSession s;
    BudgetProject budget(s);
    budget.MakeDirectories({"pro"});
    for (int number = 2; number <= 99; ++number)
      budget.MakeDirectories(
          {"pro" + std::string(number < 10 ? "0" : "") + std::to_string(number)});
    NewSubDr dialog(s.Context(), &s.Window());
    ModalScript modals;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      EnterAndLeave(d, "pro");
    });
    dialog.Run();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(MessageTexts(s), Texts{"Quorva will only make up to 99 copies of a project"});
    QCOMPARE(s.App().statusLines, DeclinedLines(s));
    QVERIFY(modals.Unexpected().empty());
  }

  void ninetyNineBackupsAlreadyThereEndTheDialogBeforeItOpens() {
    UiSession s;
    BudgetProject budget(s);
    budget.MakeDirectories({"budbakup"});
    for (int number = 2; number <= 99; ++number)
      budget.MakeDirectories(
          {"budbak" + std::string(number < 10 ? "0" : "") + std::to_string(number)});
    ModalScript modals;  // no dialog is to be shown
    NewSubDr dialog(s.Context(), &s.Window());
    dialog.Run();
    QCOMPARE(MessageTexts(s), Texts{"Quorva will only make up to 99 copies of a project"});
    QCOMPARE(s.App().statusLines, DeclinedLines(s));
    QVERIFY(modals.Unexpected().empty());
  }

  void anotherParentGetsANameOfItsOwn() {
    UiSession s;
    BudgetProject budget(s);
    fs::create_directories(budget.driveC + "VB/budbakup");
    NewSubDr dialog(s.Context(), &s.Window());
    ModalScript modals;
    QStringList seen;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      auto* directories = Child<QListWidget>(d, "Dir1");
      ClickItem(directories, Item(d, "VB"));  // one click opens it
      seen << Items(directories).join('|') << Child<QLineEdit>(d, "txtNewSubDir")->text()
           << Child<QLabel>(d, "Label10")->toolTip();
      ClickItem(directories, Item(d, "c:\\"));
      seen << Child<QLineEdit>(d, "txtNewSubDir")->text();
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    dialog.Run();
    QCOMPARE(seen,
             (QStringList{"c:\\|VB|budbakup|BUDGET", "budbak02", "c:\\vb\\budbak02", "budbakup"}));
  }

  void deleteRefusesTheProjectDirectoryAndTheDirectoriesAboveIt() {
    UiSession s;
    BudgetProject budget(s);
    budget.MakeDirectories({"old"});
    std::ofstream(budget.dir + "old/OLD.FRM") << "VERSION 2.00\r\n";
    NewSubDr dialog(s.Context(), &s.Window());
    ModalScript modals;
    QStringList listed;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      auto* directories = Child<QListWidget>(d, "Dir1");
      directories->setFocus(Qt::TabFocusReason);
      for (const char* refused : {"BUDGET", "VB", "c:\\"}) {
        directories->setCurrentItem(Item(d, refused));
        s.Script().QueueAnswer(Answer::Yes);
        QTest::keyClick(directories, Qt::Key_Delete);
      }
      directories->setCurrentItem(Item(d, "old"));
      s.Script().QueueAnswer(Answer::No);
      QTest::keyClick(directories, Qt::Key_Delete);
      directories->setCurrentItem(Item(d, "old"));
      s.Script().QueueAnswer(Answer::Yes);
      QTest::keyClick(directories, Qt::Key_Delete);
      listed = Items(directories);
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    dialog.Run();
    const std::vector<RecordedMessage>& messages = s.Script().Messages();
    QCOMPARE(messages.size(), std::size_t{8});
    // The warning names the directory as the list shows it (drive C: of the Wine prefix), not
    // by its path on this system.
    const std::string project = "c:\\VB\\BUDGET";
    QCOMPARE(messages[0].title, "WARNING! Do you really want to delete " + project + "?");
    QCOMPARE(messages[0].icon, Icon::Stop);
    QCOMPARE(messages[0].buttons, Buttons::YesNoCancel);
    QCOMPARE(messages[0].text, "Are you sure you want to delete this directory?\n\r\n\r" + project +
                                   "\n\r\n\rAll files will be deleted without further "
                                   "questioning.\n\rUndelete will not be an option.");
    for (const std::size_t refusal : {1u, 3u, 5u})
      QCOMPARE(messages[refusal].text, std::string("Cannot delete the current directory"));
    QCOMPARE(messages[2].title, std::string("WARNING! Do you really want to delete c:\\VB?"));
    QCOMPARE(messages[4].title, std::string("WARNING! Do you really want to delete c:\\?"));
    QCOMPARE(messages[6].title,
             std::string("WARNING! Do you really want to delete c:\\VB\\BUDGET\\old?"));
    QVERIFY(fs::exists(budget.dir + "BUDGET.MAK"));
    QVERIFY(!fs::exists(budget.dir + "old"));
    QCOMPARE(listed, (QStringList{"c:\\", "VB", "BUDGET"}));
    QVERIFY(s.Script().AllAnswersUsed());
  }

  void okCopiesTheProjectAndTurnsIntoClose() {
    UiSession s;
    BudgetProject budget(s);
    NewSubDr dialog(s.Context(), &s.Window());
    ModalScript modals;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      QTest::keyClick(d, Qt::Key_Return);  // the quick copy, at once
      QCOMPARE(Items(Child<QListWidget>(d, "File1")),
               (QStringList{"BUDGET.MAK", "MAIN.FRM", "ABOUT.FRM", "SAMPLE.BAS"}));
      QVERIFY(Child(d, "File1")->isVisible() && Child(d, "File1")->isEnabled());
      QCOMPARE(Child<QPushButton>(d, "cmdOK")->text(), QStringLiteral("Close"));
      QCOMPARE(Child<QLabel>(d, "Label7")->text(), QStringLiteral("4.  Hit Close"));
      QCOMPARE(Child<QLabel>(d, "Label8")->text(), QString());
      QCOMPARE(Child<QLabel>(d, "Label9")->text(), QString());
      for (const char* step : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label1"})
        QVERIFY2(!Child(d, step)->isVisible(), step);
      QVERIFY(!Child(d, "Dir1")->isEnabled() && !Child(d, "txtNewSubDir")->isEnabled());
      QCOMPARE(Child(d, "Dir1")->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
      QCOMPARE(Child<QLabel>(d, "lblProjName")->text(),
               QStringLiteral("Project copied:  BUDGET.MAK"));
      QCOMPARE(Child<QLabel>(d, "Label11")->text(),
               QStringLiteral("All project files were copied into:"));
      SaveScreenshot(*d, "NewSubDr-copied");
      Child<QPushButton>(d, "cmdOK")->click();  // Close
    });
    dialog.Run();
    QVERIFY(dialog.Copied());
    for (const char* file : {"BUDGET.MAK", "MAIN.FRM", "ABOUT.FRM", "SAMPLE.BAS"})
      QVERIFY2(fs::exists(budget.dir + "budbakup/" + file), file);
    QVERIFY(MessageTexts(s).empty());
    QCOMPARE(s.App().statusLines, DeclinedLines(s));
    QVERIFY(modals.Unexpected().empty());
  }

  void theMainWindowOpensItFromThePanelAndTheMenu() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ModalScript modals;
    testing::PickSample(s, modals);
    QVERIFY(w.Panel()->isVisible());
    QStringList opened;
    const auto cancel = [&](QWidget* d) {
      opened << d->objectName();
      Child<QPushButton>(d, "cmdCancel")->click();
    };
    modals.Then(cancel);
    w.Panel()->Parts().Get<QPushButton>("cmdMakeProj")->click();
    QVERIFY(!w.Panel()->isVisible());
    QCOMPARE(s.App().statusLines, DeclinedLines(s));
    QCOMPARE(Drawn(s), (std::vector<std::pair<int, std::string>>{{1, s.App().statusLines[0]},
                                                                 {2, s.App().statusLines[1]}}));
    modals.Then(cancel);
    w.Action("menuBackupProj")->trigger();
    QCOMPARE(opened, (QStringList{"NewSubDr", "NewSubDr"}));
    QVERIFY(modals.Unexpected().empty());
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::NewSubDrTest)
#include "new_sub_dr_test.moc"
