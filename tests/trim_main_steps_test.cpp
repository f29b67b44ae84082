// The main window driven as a user drives it: the four steps on the bundled sample with the
// enabled commands and the advice after each, cancels, the backup question, the keyboard, the
// press feedback and the ways the program ends.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "basic/text.h"
#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "support/modal_script.h"
#include "support/screenshots.h"
#include "support/ui_session.h"
#include "support/window_steps.h"
#include "ui/backup_panel.h"
#include "ui/button_faces.h"
#include "ui/codeview/code_canvas.h"
#include "ui/codeview/code_view.h"
#include "ui/image_button.h"
#include "ui/mpick_frm.h"
#include "ui/picking_windows.h"
#include "ui/preview_form.h"
#include "ui/window_helpers.h"

namespace quorva {
namespace {

using testing::AddControlsThenOk;
using testing::ChooseFile;
using testing::Click;
using testing::Drawn;
using testing::Enabled;
using testing::ModalScript;
using testing::PickMainForm;
using testing::PickSample;
using testing::Reject;
using testing::SaveScreenshot;
using testing::Steps;
using testing::UiSession;

using Lines = std::array<std::string, 6>;

class TrimMainStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void theFourStepsOnTheSampleProject() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ModalScript modals;
    const std::string project = s.SampleProject();

    PickSample(s, modals);
    QCOMPARE(Steps(w), (std::vector<bool>{true, true, false, false}));
    QVERIFY(Enabled(w, "menuBackupProj"));
    QVERIFY(w.Panel()->isVisible());
    // Centred, at the foot of the visible display area.
    const int H = w.centralWidget()->height();
    QCOMPARE(w.Panel()->pos(), QPoint((582 - 249) / 2, H - 53 - 81 - 3));
    QCOMPARE(s.App().statusLines,
             (Lines{project + " has been selected as the project.",
                    "You can either select the Form by using the 'Pick Form' button, or...", "", "",
                    "", ""}));
    QCOMPARE(Drawn(s), (std::vector<std::pair<int, std::string>>{{1, s.App().statusLines[0]},
                                                                 {2, s.App().statusLines[1]}}));
    QCOMPARE(w.AdviceShown().front().x, 582 * 15 / 10.0f);
    SaveScreenshot(w, "TrimMain-project-picked");

    PickMainForm(s, modals);
    QCOMPARE(Steps(w), (std::vector<bool>{true, true, true, false}));
    QVERIFY(!w.Panel()->isVisible());
    QCOMPARE(s.App().statusLines,
             (Lines{project + " has been selected as the project.",
                    "You can select the Form by using the 'Pick Form' button.",
                    "MAIN.FRM is the form you have chosen.",
                    "Use 'Pick Controls' button to select controls to convert to code.", "", ""}));
    QCOMPARE(Drawn(s), (std::vector<std::pair<int, std::string>>{{1, s.App().statusLines[0]},
                                                                 {3, s.App().statusLines[2]},
                                                                 {4, s.App().statusLines[3]}}));
    SaveScreenshot(w, "TrimMain-form-picked");

    modals.Then(AddControlsThenOk({"Label lblName"}));
    w.PickControlsCommand();
    QCOMPARE(Steps(w), (std::vector<bool>{true, true, true, true}));
    QCOMPARE(Drawn(s), (std::vector<std::pair<int, std::string>>{
                           {1, s.App().statusLines[0]},
                           {3, s.App().statusLines[2]},
                           {5, "You have chosen  1 control for conversion."},
                           {6, "Use 'Execute' button to recreate this control in code."}}));
    SaveScreenshot(w, "TrimMain-controls-chosen");

    s.Script().QueueAnswer(Answer::No);  // no new files
    w.ExecuteCommand();
    QCOMPARE(Steps(w), (std::vector<bool>{false, false, false, false}));
    QVERIFY(!Enabled(w, "menuOpenProj"));
    for (const char* item : {"menuSaveCode", "menuCut", "menuCopy", "menuCode"})
      QVERIFY2(Enabled(w, item), item);
    QVERIFY(w.PrintCodeAction()->isEnabled());
    QVERIFY(w.findChild<QMenu*>("menuEditcmd")->isEnabled());
    QCOMPARE(s.App().statusLines[5], "To convert more controls, exit and open Quorva again");
    QVERIFY(s.App().conversion.generatedCode.starts_with("Sub QUORVA_PAINT"));
    QCOMPARE(s.Script().Messages().back().text, std::string(kNewProjectQuestion));
    QCOMPARE(modals.Pending(), std::size_t{0});
    QVERIFY(modals.Unexpected().empty());
    // The Code view: its check mark, the scroll bars and the kept first page; the code of one
    // label fits on it, so there is no Next Page.
    QVERIFY(!w.InAdviceView());
    QVERIFY(w.Action("menuCode")->isChecked());
    QVERIFY(w.Code()->KeepsDrawing());
    QVERIFY(w.Parts().Get("VScroll1")->isVisible());
    QVERIFY(!w.Parts().Get("cmdNextPage")->isVisible());
    QVERIFY(!Enabled(w, "MenuNextPage"));
    SaveScreenshot(w, "TrimMain-executed");

    // Back to the advice and to the code again through the View menu. The code view was
    // scrolled: the advice stands where the area starts, not scrolled away with it.
    const QPoint start = w.Display()->pos();
    w.Code()->VerticalBar()->setValue(2000);
    QVERIFY(w.Display()->pos() != start);
    w.Action("menuAdvice")->trigger();
    QVERIFY(w.InAdviceView());
    QCOMPARE(w.Display()->pos(), start);
    QCOMPARE(w.Code()->VerticalBar()->value(), w.Code()->VerticalBar()->minimum());
    QVERIFY(!w.Parts().Get("VScroll1")->isVisible());
    QCOMPARE(Drawn(s).back(), (std::pair<int, std::string>{
                                  6, "To convert more controls, exit and open Quorva again"}));
    SaveScreenshot(w, "TrimMain-executed-advice");
    w.Action("menuCode")->trigger();
    QVERIFY(!w.InAdviceView());
    QVERIFY(w.Parts().Get("VScroll1")->isVisible());

    // View > Preview opens the preview in a window of its own; the main window keeps its code
    // view. The label's code draws what the label drew: no failure, one control in the list.
    QVERIFY(Enabled(w, "menuPreview"));
    QVERIFY(w.Preview() == nullptr);
    w.Action("menuPreview")->trigger();
    QVERIFY(w.Preview() && w.Preview()->isVisible() && w.Preview()->isWindow());
    QVERIFY(!w.Action("menuPreview")->isCheckable());
    QVERIFY(w.Action("menuCode")->isChecked());
    QVERIFY(w.Parts().Get("VScroll1")->isVisible());
    QVERIFY2(w.Preview()->Failure().isEmpty(), qPrintable(w.Preview()->Failure()));
    QCOMPARE(w.Preview()->List()->rowCount(), 1);
    // Opened again, it is the same window, prepared once.
    w.Preview()->hide();
    PreviewForm* first = w.Preview();
    w.Action("menuPreview")->trigger();
    QCOMPARE(w.Preview(), first);
    QVERIFY(first->isVisible());
    first->close();

    // Copy puts the whole code on the clipboard and asks about the rest (No is the answer).
    s.Script().QueueAnswer(Answer::No);
    w.Action("menuCopy")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Sub QUORVA_PAINT\n")));
    QVERIFY(!w.InAdviceView());
    // Cut does the same and goes back to the advice.
    s.Script().QueueAnswer(Answer::No);
    w.Action("menuCut")->trigger();
    QVERIFY(w.InAdviceView());
    QVERIFY(s.Script().AllAnswersUsed());

    // After a conversion, Alt+P does nothing: no Open dialog comes.
    QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
    QVERIFY(modals.Unexpected().empty());
  }

  // Every menu command's enabled state and check mark, and the backup question, in each state
  // of the program: started, project picked, form picked, controls chosen, executed.
  void theMenusFollowTheStateOfTheProgram() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ModalScript modals;
    // The commands whose state changes with the steps; every other one stays enabled.
    const std::vector<const char*> changing = {
        "menuOpenProj", "menuBackupProj", "menuConvertAll", "menuSaveCode", "menuCut",
        "menuCopy",     "menuCode",       "menuPreview",    "menuPrevPage", "MenuNextPage"};
    const std::vector<const char*> always = {
        "menuPrintSetup", "menuExit",   "menuAdvice", "menuOptionscmd", "menuContents",
        "menuOverview",   "menuSearch", "menuTech",   "menuDeep",       "menuAbout"};
    struct State {
      std::vector<bool> steps;
      std::vector<bool> items;  // in the order of changing
      bool printCode, editMenu, panel, adviceChecked;
    };
    const auto check = [&](const char* what, const State& expected) {
      QCOMPARE(Steps(w), expected.steps);
      for (std::size_t i = 0; i < changing.size(); ++i)
        QVERIFY2(Enabled(w, changing[i]) == expected.items[i],
                 qPrintable(QString::fromLatin1(what) + ": " + changing[i]));
      for (const char* item : always)
        QVERIFY2(Enabled(w, item), qPrintable(QString::fromLatin1(what) + ": " + item));
      QCOMPARE(w.PrintCodeAction()->isEnabled(), expected.printCode);
      QCOMPARE(w.findChild<QMenu*>("menuEditcmd")->isEnabled(), expected.editMenu);
      QCOMPARE(w.Panel()->isVisible(), expected.panel);
      QCOMPARE(w.Action("menuAdvice")->isChecked(), expected.adviceChecked);
      QCOMPARE(w.Action("menuCode")->isChecked(), !expected.adviceChecked);
    };
    const std::vector<bool> noCode = {true,  false, false, false, false,
                                      false, false, false, false, false};
    check("started", {{true, false, false, false}, noCode, false, false, false, true});
    PickSample(s, modals);
    std::vector<bool> picked = noCode;
    picked[1] = picked[2] = true;  // the backup command and Convert All Forms
    check("project picked", {{true, true, false, false}, picked, false, false, true, true});
    PickMainForm(s, modals);
    check("form picked", {{true, true, true, false}, picked, false, false, false, true});
    modals.Then(AddControlsThenOk({"Label lblName", "Shape shpLamp"}));
    w.PickControlsCommand();
    check("controls chosen", {{true, true, true, true}, picked, false, false, false, true});
    s.Script().QueueAnswer(Answer::No);
    w.ExecuteCommand();
    // The code of two controls fits on one page: no Previous or Next Page.
    check("executed", {{false, false, false, false},
                       {false, true, false, true, true, true, true, true, false, false},
                       true,
                       true,
                       false,
                       false});
    QVERIFY(modals.Unexpected().empty());
  }

  // The controls dialog over a form with a picture box, a shape array, a Begin line in lower
  // case and a label in a frame: the entries as the form writes them, in the order of their
  // character codes, kept sorted through the moves; the advice of the choice.
  void theControlsDialogListsTheFormsControlsInCharacterOrder() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    const std::string project = s.Projects().Write("odd/ODD.MAK", "ODD.FRM\r\n");
    s.Projects().Write("odd/ODD.FRM",
                       "VERSION 2.00\r\n"
                       "Begin Form frmOdd \r\n"
                       "   Begin PictureBox picBox \r\n"
                       "      Begin Label lblIn \r\n"
                       "      End\r\n"
                       "   End\r\n"
                       "   Begin Shape shpA \r\n"
                       "      Index           =   1\r\n"
                       "   End\r\n"
                       "   Begin Shape shpA \r\n"
                       "      Index           =   0\r\n"
                       "   End\r\n"
                       "   begin label lblLower \r\n"
                       "   End\r\n"
                       "   Begin Line Line1 \r\n"
                       "   End\r\n"
                       "   Begin Frame Frame1 \r\n"
                       "      Begin Label lblFramed \r\n"
                       "      End\r\n"
                       "   End\r\n"
                       "End\r\n");
    ModalScript modals;
    modals.Then(ChooseFile(QString::fromStdString(project)));
    w.PickProjectCommand();
    modals.Then(Click("cmdOK"));
    w.PickFormCommand();
    QCOMPARE(s.App().statusLines[2], "ODD.FRM is the form you have chosen.");
    const auto texts = [](const QListWidget* list) {
      QStringList all;
      for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
      return all;
    };
    modals.Then([&](QWidget* d) {
      auto* available = d->findChild<QListWidget*>("List1");
      auto* chosen = d->findChild<QListWidget*>("List2");
      QCOMPARE(d->findChild<QLabel*>("lblFormName")->text(), QStringLiteral("FORM: ODD.FRM"));
      QCOMPARE(texts(available), (QStringList{"Label picBox.lblIn", "Line Line1", "Shape shpA(0)",
                                              "Shape shpA(1)", "label lblLower"}));
      for (const char* entry : {"label lblLower", "Shape shpA(1)", "Label picBox.lblIn"}) {
        available->setCurrentItem(available->findItems(entry, Qt::MatchExactly).front());
        d->findChild<QPushButton*>("cmdAdd")->click();
      }
      QCOMPARE(texts(chosen),
               (QStringList{"Label picBox.lblIn", "Shape shpA(1)", "label lblLower"}));
      QCOMPARE(texts(available), (QStringList{"Line Line1", "Shape shpA(0)"}));
      chosen->setCurrentRow(1);
      d->findChild<QPushButton*>("cmdRemove")->click();
      QCOMPARE(texts(available), (QStringList{"Line Line1", "Shape shpA(0)", "Shape shpA(1)"}));
      QCOMPARE(texts(chosen), (QStringList{"Label picBox.lblIn", "label lblLower"}));
      d->findChild<QPushButton*>("cmdOK")->click();
    });
    w.PickControlsCommand();
    QCOMPARE(s.App().conversion.selectedControls,
             (std::vector<std::string>{"Label picBox.lblIn", "label lblLower"}));
    QCOMPARE(Drawn(s), (std::vector<std::pair<int, std::string>>{
                           {1, project + " has been selected as the project."},
                           {3, "ODD.FRM is the form you have chosen."},
                           {5, "You have chosen  2 controls for conversion."},
                           {6, "Use 'Execute' button to recreate these controls in code."}}));
    QVERIFY(modals.Unexpected().empty());
  }

  void theNewProjectTellsOfTheLinesLeftToReWork() {
    UiSession s;
    // A line that moves the label cannot become a caption call: it is left for the user.
    std::string text = s.Projects().Read("sample/MAIN.FRM");
    const std::string load = "Sub Form_Load ()\r\n";
    text.insert(text.find(load) + load.size(), "    lblName.Left = 120\r\n");
    s.Projects().Write("sample/MAIN.FRM", text);
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ModalScript modals;
    PickSample(s, modals);
    PickMainForm(s, modals);
    modals.Then(AddControlsThenOk({"Label lblName"}));
    w.PickControlsCommand();

    s.Script().QueueAnswer(Answer::Yes);  // the new files
    QSignalSpy ended(&w, &TrimMain::programEnded);
    w.ExecuteCommand();
    QCOMPARE(ended.count(), 1);
    QVERIFY(w.Ended());
    const std::vector<RecordedMessage>& messages = s.Script().Messages();
    QVERIFY(messages.size() >= 2);
    // Visual Basic cannot be started here: its message, then the lines left to re-work.
    QVERIFY(messages[messages.size() - 2].text.starts_with("For some reason, Quorva was not"));
    const std::string& told = messages.back().text;
    const std::string head =
        "1 line of the new project still names a control that was converted into code and "
        "removed." +
        std::string(LB) + "Re-work them before you run the new project:" + std::string(LB) +
        std::string(LB);
    QVERIFY2(told.starts_with(head), told.c_str());
    QVERIFY2(told.ends_with(": lblName.Left = 120"), told.c_str());
    QCOMPARE(s.HelpCalls().calls.back(), std::string("keyword:Common Questions"));
  }

  void cancelsFallBackAsTheStepsSay() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ModalScript modals;

    modals.Then(Reject());
    w.PickProjectCommand();
    QCOMPARE(Steps(w), (std::vector<bool>{true, false, false, false}));
    QVERIFY(!Enabled(w, "menuBackupProj"));

    PickSample(s, modals);
    PickMainForm(s, modals);
    // Cancelling the controls dialog chooses nothing: the three-line advice, Execute disabled.
    modals.Then(Reject());
    w.PickControlsCommand();
    QCOMPARE(Steps(w), (std::vector<bool>{true, true, true, false}));
    QCOMPARE(Drawn(s).size(), std::size_t{3});  // the three-line advice
    // Cancelling the form choice keeps Pick Form and takes Pick Controls away.
    modals.Then(Click("cmdCancel"));
    w.PickFormCommand();
    QCOMPARE(Steps(w), (std::vector<bool>{true, true, false, false}));
    QCOMPARE(s.App().statusLines,
             (Lines{s.SampleProject() + " has been selected as the project.",
                    "You can select the Form by using the 'Pick Form' button.", "", "", "", ""}));
    // A project dialog cancelled after a project was picked: Pick Form goes too.
    modals.Then(Reject());
    w.PickProjectCommand();
    QCOMPARE(Steps(w), (std::vector<bool>{true, false, false, false}));
    QVERIFY(!Enabled(w, "menuBackupProj"));
    QVERIFY(modals.Unexpected().empty());
  }

  void noToTheBackupQuestionHidesThePanel() {
    UiSession s;
    s.LoadAndShow();
    ModalScript modals;
    PickSample(s, modals);
    s.Window().Parts().Get<QPushButton>("cmdClose")->click();
    QVERIFY(!s.Window().Panel()->isVisible());
    QCOMPARE(Drawn(s).back(), (std::pair<int, std::string>{
                                  2, "You can select the Form by using the 'Pick Form' button."}));
    s.Window().Parts().Get<QPushButton>("cmdHelp2")->click();
    QCOMPARE(s.HelpCalls().calls,
             (std::vector<std::string>{"keyword:Making a backup of your project"}));
  }

  // The advice names the version of a Visual Basic 4 to 6 project where it names the project.
  void theAdviceNamesAVisualBasic6ProjectsVersion() {
    UiSession s;
    s.LoadAndShow();
    const std::string project =
        s.Projects().Write("shop/Shop.vbp", "Type=Exe\r\nForm=frmMain.frm\r\n");
    s.Projects().Write("shop/frmMain.frm",
                       "VERSION 5.00\r\nBegin VB.Form frmMain\r\nEnd\r\n"
                       "Attribute VB_Name = \"frmMain\"\r\n");
    ModalScript modals;
    modals.Then(ChooseFile(QString::fromStdString(project)));
    s.Window().PickProjectCommand();
    QCOMPARE(s.App().project.version, &VisualBasic6());
    s.Window().Parts().Get<QPushButton>("cmdClose")->click();
    const std::string line = project + " has been selected as the Visual Basic 6 project.";
    QCOMPARE(Drawn(s),
             (std::vector<std::pair<int, std::string>>{
                 {1, line}, {2, "You can select the Form by using the 'Pick Form' button."}}));
    SaveScreenshot(s.Window(), "TrimMain-vb6-project");
  }

  void keysRunTheStepsWithTheOutlineAndDisabledStepsDoNothing() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ImageButton* execute = w.StepButton(Command::Execute);
    const QImage before = execute->grab().toImage();
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    QVERIFY(!execute->Outlined());
    QCOMPARE(execute->grab().toImage(), before);

    // Alt+P: the outline while the Open dialog is up, gone afterwards.
    ModalScript modals;
    bool outlinedDuringDialog = false;
    modals.Then([&](QWidget* dialog) {
      outlinedDuringDialog = w.StepButton(Command::PickProject)->Outlined();
      ChooseFile(QString::fromStdString(s.SampleProject()))(dialog);
    });
    QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
    QVERIFY(outlinedDuringDialog);
    QVERIFY(!w.StepButton(Command::PickProject)->Outlined());
    QCOMPARE(Steps(w), (std::vector<bool>{true, true, false, false}));

    // With a modifier besides Alt the key is not the step's.
    QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(modals.Unexpected().empty());
    modals.Then(Click("cmdOK"));
    QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(Steps(w), (std::vector<bool>{true, true, true, false}));

    // Alt+L opens the help contents, and a disabled window takes no keys.
    QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(s.HelpCalls().calls, (std::vector<std::string>{"contents"}));
    w.SetWindowEnabled(false);
    QTest::keyClick(&w, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(s.HelpCalls().calls.size(), std::size_t{1});
    w.SetWindowEnabled(true);
    QVERIFY(modals.Unexpected().empty());
  }

  void aDoubleClickOnExecuteRunsItOnceAndLeavesNoOutline() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    ModalScript modals;
    PickSample(s, modals);
    PickMainForm(s, modals);
    modals.Then(AddControlsThenOk({"Line linSeparator", "Shape shpLamp"}));
    w.PickControlsCommand();
    QCOMPARE(s.App().statusLines[4], "You have chosen  2 controls for conversion.");
    s.Script().QueueAnswer(Answer::No);
    ImageButton* execute = w.StepButton(Command::Execute);
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                       execute->mapTo(&w, execute->rect().center()));
    QVERIFY(!execute->Outlined());
    QCOMPARE(Steps(w), (std::vector<bool>{false, false, false, false}));
    QVERIFY(s.Script().AllAnswersUsed());
  }

  void exitSavesTheSettingsAndClosingDoesNot() {
    {
      UiSession s;
      s.LoadAndShow();
      const std::string settings = s.SettingsFolder().Path() + "Quorva.Dat";
      std::filesystem::remove(settings);
      QSignalSpy ended(&s.Window(), &TrimMain::programEnded);
      s.Window().ExitCommand();
      QCOMPARE(ended.count(), 1);
      QVERIFY(s.Window().Ended());
      QVERIFY(std::filesystem::exists(settings));
      QVERIFY(!s.Window().isVisible());
    }
    {
      UiSession s;
      s.LoadAndShow();
      ModalScript modals;
      PickSample(s, modals);
      PickMainForm(s, modals);
      const std::string workCopy = s.App().conversion.workFormFile;
      QVERIFY(std::filesystem::exists(workCopy));
      const std::string settings = s.SettingsFolder().Path() + "Quorva.Dat";
      std::filesystem::remove(settings);
      s.Window().close();
      QVERIFY(s.Window().Ended());
      QVERIFY(!std::filesystem::exists(settings));
      QVERIFY(!std::filesystem::exists(workCopy));  // nothing left in the project
    }
  }

  void convertAllFormsMakesOneNewProjectAfterItsSummary() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    QVERIFY(!Enabled(w, "menuConvertAll"));
    ModalScript modals;
    PickSample(s, modals);
    QVERIFY(Enabled(w, "menuConvertAll"));

    s.Script().QueueAnswer(Answer::Yes);  // go on
    QSignalSpy ended(&w, &TrimMain::programEnded);
    w.findChild<QAction*>("menuConvertAll")->trigger();
    QCOMPARE(ended.count(), 1);
    const std::vector<RecordedMessage>& messages = s.Script().Messages();
    QVERIFY(messages.size() >= 3);
    QVERIFY(messages[0].text.starts_with(
        "Quorva will convert every label, line and shape of each of the 2 forms of this project"));
    QCOMPARE(messages[0].buttons, Buttons::YesNo);
    // What became of the forms, then the new project's own message.
    const auto summary = std::find_if(messages.begin(), messages.end(), [](const auto& m) {
      return m.text.starts_with("Converted:");
    });
    QVERIFY(summary != messages.end());
    QVERIFY(summary->text.find("   MAIN.FRM: ") != std::string::npos);
    QVERIFY(summary->text.find("   ABOUT.FRM: ") != std::string::npos);
    const std::string dir = s.Projects().Path() + "sample/";
    const std::string project = testing::TempDir::ReadPath(dir + "SAMPLE0.MAK");
    QVERIFY(project.starts_with("quorvapi.bas\r\n"));
    QVERIFY(project.find("MAIN0.FRM") != std::string::npos);
    QVERIFY(project.find("ABOUT0.FRM") != std::string::npos);
    QVERIFY(project.find("\r\nSAMPLE.BAS\r\n") != std::string::npos);
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::TrimMainStepsTest)
#include "trim_main_steps_test.moc"
