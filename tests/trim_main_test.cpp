// The main window as built and as it answers: its controls and menus, the start, the faces of
// the step buttons, F1 and the help menu, resizing, the sunken frames and the start's questions.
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
#include <QTest>
#include <filesystem>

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

class TrimMainTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereTheTableSays() {
    UiSession s;
    TrimMain& w = s.Window();
    const struct {
      const char* name;
      QRect rect;
    } expected[] = {
        {"cmdPickProject", {0, 0, 78, 53}},    {"cmdPickForms", {78, 0, 78, 53}},
        {"cmdPickControls", {156, 0, 78, 53}}, {"cmdExecute", {293, 0, 96, 53}},
        {"cmdExit", {426, 0, 78, 53}},         {"cmdHelp", {504, 0, 78, 53}},
        {"cmdMakeProj", {156, 26, 80, 20}},    {"cmdClose", {156, 56, 40, 20}},
        {"cmdHelp2", {196, 56, 40, 20}},       {"Label2", {10, 2, 223, 17}},
        {"Label1", {10, 22, 119, 28}},
    };
    for (const auto& control : expected) {
      QWidget* widget = w.Parts().Get(control.name);
      QVERIFY2(widget != nullptr, control.name);
      QCOMPARE(widget->objectName(), QString::fromLatin1(control.name));
      QCOMPARE(widget->geometry(), control.rect);
    }
    QCOMPARE(w.Parts().Get("Picture1")->size(), QSize(1133, 2144));
    QCOMPARE(w.Parts().Get("Picture2")->geometry(), QRect(258, 44, 249, 81));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorva"));
    QCOMPARE(w.Parts().Get<QPushButton>("cmdPrevPage")->text(), QStringLiteral("Previous Page"));
    QCOMPARE(w.Parts().Get<QPushButton>("cmdNextPage")->text(), QStringLiteral("Next Page"));
    auto* vScroll = w.Parts().Get<QScrollBar>("VScroll1");
    QCOMPARE(vScroll->minimum(), -530);
    QCOMPARE(vScroll->singleStep(), 80);
    QCOMPARE(vScroll->pageStep(), 1000);
    QCOMPARE(w.Parts().Get<QScrollBar>("HScroll1")->singleStep(), 160);
    QCOMPARE(w.Parts().Get<QScrollBar>("HScroll1")->pageStep(), 4000);
  }

  void menusHoldEveryItemWithItsShortcutAndState() {
    UiSession s;
    TrimMain& w = s.Window();
    const struct {
      const char* menu;
      std::vector<const char*> items;  // object names; "-name" for a separator
    } menus[] = {
        {"menuFilecmd",
         {"menuOpenProj", "menuBackupProj", "menuConvertAll", "-s1", "menuSaveCode", "-s2", "",
          "menuPrintSetup", "-s3", "menuExit"}},
        {"menuEditcmd", {"menuCut", "menuCopy"}},
        {"menuViewcmd",
         {"menuAdvice", "menuCode", "menuPreview", "-s5", "menuPrevPage", "MenuNextPage"}},
        {"menuHelpcmd",
         {"menuContents", "menuOverview", "menuSearch", "-ybar", "menuTech", "menuDeep", "-s4",
          "menuAbout"}},
    };
    for (const auto& menu : menus) {
      auto* qmenu = w.findChild<QMenu*>(menu.menu);
      QVERIFY2(qmenu != nullptr, menu.menu);
      const QList<QAction*> actions = qmenu->actions();
      QCOMPARE(actions.size(), static_cast<qsizetype>(menu.items.size()));
      for (qsizetype i = 0; i < actions.size(); ++i) {
        const std::string name = menu.items[static_cast<std::size_t>(i)];
        const bool separator = name.starts_with('-');
        QCOMPARE(actions[i]->isSeparator(), separator);
        QCOMPARE(actions[i]->objectName().toStdString(), separator ? name.substr(1) : name);
      }
    }
    const struct {
      const char* name;
      const char* text;
      const char* shortcut;
      bool enabled;
    } items[] = {
        {"menuOpenProj", "&Open Project... ", "", true},
        {"menuBackupProj", "&Backup project in new subdirectory", "", false},
        {"menuConvertAll", "Convert A&ll Forms...", "", false},
        {"menuSaveCode", "Save Code &As...", "Ctrl+A", false},
        {"menuPrintSetup", "Print Setup", "", true},
        {"menuExit", "E&xit", "", true},
        {"menuCut", "Cu&t", "Ctrl+X", false},
        {"menuCopy", "&Copy", "Ctrl+C", false},
        {"menuAdvice", "&On-Screen Status and Advice", "", true},
        {"menuCode", "&Code", "", false},
        {"menuPreview", "P&review", "", false},
        {"menuPrevPage", "&Previous Page of code", "", false},
        {"MenuNextPage", "&Next Page of code", "", false},
        {"menuOptionscmd", "&Options", "", true},
        {"menuContents", "&Contents", "", true},
        {"menuOverview", "&Quick Overview", "", true},
        {"menuSearch", "&Search for Help on...", "", true},
        {"menuTech", "&Obtaining Technical Support", "", true},
        {"menuDeep", "&Deep Thoughts", "", true},
        {"menuAbout", "&About Quorva", "", true},
    };
    for (const auto& item : items) {
      QAction* action = w.Action(item.name);
      QVERIFY2(action != nullptr, item.name);
      QCOMPARE(action->text(), QString::fromLatin1(item.text));
      QCOMPARE(action->shortcut().toString(), QString::fromLatin1(item.shortcut));
      QCOMPARE(action->isEnabled(), item.enabled);
    }
    QCOMPARE(w.PrintCodeAction()->text(), QStringLiteral("&Print Code..."));
    QCOMPARE(w.PrintCodeAction()->shortcut().toString(), QStringLiteral("Ctrl+P"));
    QVERIFY(!w.PrintCodeAction()->isEnabled());
    QVERIFY(w.Action("menuAdvice")->isChecked());
    QVERIFY(!w.Action("menuCode")->isChecked());
    QVERIFY(w.menuBar()->actions().contains(w.Action("menuOptionscmd")));
  }

  void loadingStartsWithPickProjectAndTheFirstAdvice() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    QCOMPARE(Steps(w), (std::vector<bool>{true, false, false, false}));
    QVERIFY(Enabled(w, "menuOpenProj"));
    QVERIFY(!Enabled(w, "menuBackupProj"));
    QVERIFY(!w.Panel()->isVisible());
    QVERIFY(w.Display()->isVisible());
    QCOMPARE(Drawn(s), (std::vector<std::pair<int, std::string>>{
                           {1, "Start by selecting the Project you wish to work on."}, {2, ""}}));
    // Line 2 empty: the two lines start at a fifth of the inner width.
    QCOMPARE(w.AdviceShown().front().x, 582 * 15 / 5.0f);
    QCOMPARE(w.geometry().size(), QSize(582, 268));
    QVERIFY(s.Script().Messages().empty());
    // The six buttons, the two page buttons and 1900 twips of room: the compact size.
    QCOMPARE(w.minimumSize(), QSize(486, 53 + 2 * 19 + 127));
    SaveScreenshot(w, "TrimMain-started");
  }

  void stepButtonsSwapTheirFacesOnlyOnARealChange() {
    UiSession s;
    TrimMain& w = s.Window();
    ImageButton* form = w.StepButton(Command::PickForm);
    auto* image1 = w.Parts().Get<QLabel>("Image1");
    const QImage greyed = DrawButtonFace(ButtonFace::PickForm, true, form->size()).toImage();
    const QImage normal = DrawButtonFace(ButtonFace::PickForm, false, form->size()).toImage();
    QVERIFY(greyed != normal);
    const auto shows = [&](const QImage& face, const QImage& hidden) {
      return form->Picture().toImage() == face && image1->pixmap().toImage() == hidden;
    };
    QVERIFY(shows(greyed, normal));
    w.SetCommandEnabled(Command::PickForm, false);  // already disabled: nothing moves
    QVERIFY(shows(greyed, normal));
    w.SetCommandEnabled(Command::PickForm, true);
    QVERIFY(shows(normal, greyed));
    QVERIFY(form->isEnabled());
    w.SetCommandEnabled(Command::PickForm, true);
    QVERIFY(shows(normal, greyed));
    // While the window is disabled the buttons keep the state the steps gave them.
    w.SetWindowEnabled(false);
    w.SetCommandEnabled(Command::PickForm, true);
    QVERIFY(shows(normal, greyed));
    w.SetCommandEnabled(Command::PickForm, false);
    QVERIFY(shows(greyed, normal));
    w.SetWindowEnabled(true);
    QVERIFY(!form->isEnabled());
  }

  void f1OpensTheFocusedControlsKeyword() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    const struct {
      const char* control;
      const char* call;
    } cases[] = {
        {"cmdPickProject", "keyword:Picking a project"},
        {"Picture1", "keyword:contents"},  // lower case: a keyword lookup, not the contents
        {"cmdExit", "contents"},           // no tag
        {"cmdHelp", "contents"},
    };
    for (const auto& c : cases) {
      s.HelpCalls().calls.clear();
      QWidget* control = w.Parts().Get(c.control);
      control->setFocus();
      QVERIFY2(control->hasFocus(), c.control);
      QTest::keyClick(control, Qt::Key_F1);
      QCOMPARE(s.HelpCalls().calls, (std::vector<std::string>{c.call}));
    }
    QCOMPARE(HelpKeywordFor(nullptr), std::string("Contents"));
    QLabel tagged;
    SetHelpTag(tagged, "  pick form  ");
    QCOMPARE(HelpKeywordFor(&tagged), std::string("pick form"));
  }

  void helpMenuItemsOpenTheirKeywords() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    for (const char* item : {"menuContents", "menuOverview", "menuSearch", "menuDeep"})
      w.Action(item)->trigger();
    QCOMPARE(s.HelpCalls().calls,
             (std::vector<std::string>{"contents", "keyword:Quorva (Main Menu)",
                                       "keyword:", "keyword:deep thoughts"}));
  }

  void resizingKeepsTheMinimumAndCentresExecute() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    w.resize(100, 100);
    QCOMPARE(w.size(), w.minimumSize());
    w.resize(900, 400);
    QCOMPARE(w.Parts().Get("cmdHelp")->x(), 900 - 78);
    QCOMPARE(w.Parts().Get("cmdExit")->x(), 900 - 156);
    const QRect execute = w.Parts().Get("cmdExecute")->geometry();
    const int leftGap = execute.left() - (156 + 78);
    const int rightGap = (900 - 156) - (execute.left() + execute.width());
    QVERIFY(std::abs(leftGap - rightGap) <= 1);
    // The display area's font follows the inner width: 900 pixels are 13500 twips.
    QCOMPARE(w.Code()->Area().Font(), (SurfaceFont{"MS Sans Serif", 8.25f, true, false}));
    // The page buttons against the vertical scroll bar, Next Page above the horizontal one.
    auto* vScroll = w.Parts().Get<QScrollBar>("VScroll1");
    auto* hScroll = w.Parts().Get<QScrollBar>("HScroll1");
    QCOMPARE(vScroll->x(), 900 - vScroll->width());
    QCOMPARE(vScroll->y(), 55);
    QCOMPARE(w.Parts().Get("cmdPrevPage")->geometry().topRight(),
             QPoint(vScroll->x() - 1, vScroll->y()));
    QCOMPARE(w.Parts().Get("cmdNextPage")->geometry().bottom(), hScroll->y() - 1);
    QCOMPARE(w.Display()->pos(), QPoint(1, 55));
    QVERIFY(!vScroll->isVisible());  // hidden in the Advice view
    SaveScreenshot(w, "TrimMain-wide");
  }

  void sunkenFramesSurroundTheButtons() {
    UiSession s;
    s.LoadAndShow();
    TrimMain& w = s.Window();
    const QImage surface = w.centralWidget()->grab().toImage();
    const QRect execute = w.Parts().Get("cmdExecute")->geometry();
    const QColor darkGrey(0x80, 0x80, 0x80);
    QCOMPARE(surface.pixelColor(execute.left() - 1, execute.top() + 10), darkGrey);
    QCOMPARE(surface.pixelColor(execute.left() + execute.width() + 1, execute.top() + 10),
             QColor(Qt::white));
    QCOMPARE(surface.pixelColor(execute.left() + 10, execute.top() + execute.height() + 1),
             QColor(Qt::white));
  }

  void aDisabledWindowCannotBeClosed() {
    UiSession s;
    s.LoadAndShow();
    s.Window().SetWindowEnabled(false);
    s.Window().close();
    QVERIFY(!s.Window().Ended());
    QVERIFY(s.Window().isVisible());
    s.Window().SetWindowEnabled(true);
  }

  void theFirstStartConfirmsTheLocationOfVisualBasic() {
    UiSession s(false);
    s.Script().QueueAnswer(Answer::Yes);  // "Please confirm."
    s.LoadAndShow();
    QCOMPARE(s.Script().Messages().size(), std::size_t{1});
    QVERIFY(s.Script().Messages()[0].text.find("Please confirm.") != std::string::npos);
    QCOMPARE(s.App().settings.visualBasicPath, std::string("C:\\VB\\VB.EXE"));
    QCOMPARE(s.App().statusLines[0], "Start by selecting the Project you wish to work on.");
  }

  void aVisualBasicInRunModeAtTheFirstActivationEndsTheProgram() {
    UiSession s;
    s.DesktopWindows().titles = {"Quorva", "Microsoft Visual Basic [run]"};
    s.LoadAndShow();
    QTRY_VERIFY(s.Window().Ended());
    QVERIFY(
        s.Script().Messages().front().text.starts_with("Visual Basic is running in [run] mode."));
    QVERIFY(!s.Window().isVisible());
  }

  void withoutVisualBasicTheFirstActivationAsksNothing() {
    UiSession s;
    s.DesktopWindows().titles = {"Quorva", "Terminal"};
    s.LoadAndShow();
    QTest::qWait(50);
    QVERIFY(!s.Window().Ended());
    QVERIFY(s.Script().Messages().empty());
    QVERIFY(s.Window().WindowEnabled());
  }

  void cancellingTheSearchForVisualBasicEndsTheProgram() {
    UiSession s(false);
    std::filesystem::remove_all(s.App().platform.drives.Directory('C') + "VB");
    s.Script().QueueInput("");              // no drive named
    s.Script().QueueAnswer(Answer::Abort);  // close Quorva
    bool ended = false;
    try {
      s.Window().Load();
    } catch (const ProgramEnd&) {
      ended = true;
    }
    QVERIFY(ended);
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::TrimMainTest)
#include "trim_main_test.moc"
