// PicForm, MPickFrm and PicForm2 as the user meets them: captions, places, tab order, default
// and cancel buttons, what each returns, the list moves of the controls dialog, the pointer and
// F1.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "host/locate_visual_basic.h"
#include "support/modal_script.h"
#include "support/screenshots.h"
#include "support/ui_session.h"
#include "ui/mpick_frm.h"
#include "ui/pic_form.h"
#include "ui/pic_form2.h"
#include "ui/picking_windows.h"
#include "ui/window_helpers.h"

namespace quorva {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::SaveScreenshot;
using testing::UiSession;

// Gives the entries from top to bottom, so a comparison checks their order as well as their
// presence.
QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    texts << list->item(i)->text();
  return texts;
}

// The names of the controls that take the focus, in Tab order from the first.
QStringList TabOrder(QWidget& dialog, const char* first, int count) {
  // An unknown first name gives an empty list. Qt's focus chain is a ring, so count is what ends
  // the walk; a larger count would list the first names again. Only widgets with the NoFocus
  // policy are passed over, so a disabled button such as cmdAdd is still listed.
  QStringList names;
  QWidget* widget = dialog.findChild<QWidget*>(first);
  for (int i = 0; i < count && widget != nullptr; ++i) {
    names << widget->objectName();
    widget = widget->nextInFocusChain();
    while (widget != nullptr && widget->focusPolicy() == Qt::NoFocus)
      widget = widget->nextInFocusChain();
  }
  return names;
}

// A double click as the window system delivers it: press, release, double click, release.
void DoubleClickItem(QListWidget* list, int row) {
  // The row's centre is known in viewport coordinates, but the event goes to the top-level window
  // and has to be mapped there. The dialog must be on screen: windowHandle() is null before the
  // native window exists, and item(row) is null for a row that is not there.
  const QPoint at =
      list->viewport()->mapTo(list->window(), list->visualItemRect(list->item(row)).center());
  QTest::mouseDClick(list->window()->windowHandle(), Qt::LeftButton, {}, at);
}

// Finds a child by object name and type. A wrong name or type gives null, and the callers use the
// result without checking it.
template <typename T>
T* Child(QWidget* dialog, const char* name) {
  return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Qt Test runs each private slot as a test of its own, in the order declared. Every slot makes its
// own UiSession, so settings and help calls do not carry over.
class SelectionDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void pickFormLooksAsDesigned() {
    UiSession s;
    PicForm dialog(s.Context(), &s.Window());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pick from the list"));
    QCOMPARE(dialog.size(), QSize(352, 226));
    QCOMPARE(dialog.pos(), QPoint(3, 208));
    // The caption must lack the close and maximize buttons, hence the negated checks.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Child<QListWidget>(&dialog, "List1")->geometry(), QRect(8, 6, 280, 218));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdOK")->geometry(), QRect(293, 8, 57, 27));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdCancel")->geometry(), QRect(293, 41, 57, 27));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdHelp")->geometry(), QRect(293, 74, 57, 27));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdOK")->text(), QStringLiteral("&OK"));
    QVERIFY(Child<QPushButton>(&dialog, "cmdOK")->isDefault());
    const QFont listFont = Child<QListWidget>(&dialog, "List1")->font();
    QCOMPARE(listFont.pointSizeF(), 9.75);
    QVERIFY(listFont.bold());
    // Four names cover the whole ring once: the list, then the three buttons from top to bottom.
    QCOMPARE(TabOrder(dialog, "List1", 4), (QStringList{"List1", "cmdOK", "cmdCancel", "cmdHelp"}));
  }

  void pickFormReturnsTheCurrentEntryOrNothing() {
    UiSession s;
    PicForm dialog(s.Context(), &s.Window());
    const std::vector<std::string> forms = {"MAIN.FRM", "..\\SHARED\\ABOUT.FRM"};
    // Choose does not return until the dialog has closed, so what the user does has to be queued
    // with Then beforehand. Each queued action must end by closing the dialog, or the test would
    // hang in Choose.
    ModalScript modals;
    const struct {
      const char* what;
      std::function<void(QWidget*)> action;
      std::string result;
    } cases[] = {
        {"OK on the first entry, current on opening", Click("cmdOK"), "MAIN.FRM"},
        {"OK on another entry",
         [](QWidget* d) {
           Child<QListWidget>(d, "List1")->setCurrentRow(1);
           Child<QPushButton>(d, "cmdOK")->click();
         },
         "..\\SHARED\\ABOUT.FRM"},
        {"Enter presses OK",
         [](QWidget* d) { QTest::keyClick(Child<QListWidget>(d, "List1"), Qt::Key_Return); },
         "MAIN.FRM"},
        {"a double click chooses",
         [](QWidget* d) { DoubleClickItem(Child<QListWidget>(d, "List1"), 1); },
         "..\\SHARED\\ABOUT.FRM"},
        {"Cancel", Click("cmdCancel"), ""},
        {"Esc", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, ""},
    };
    // One dialog object serves all cases. A choice left over from the case before would show up
    // here: the Enter case expects the first entry although the second was chosen just before it.
    for (const auto& c : cases) {
      modals.Then(c.action);
      QCOMPARE(dialog.Choose(forms), c.result);
      QVERIFY2(!dialog.isVisible(), c.what);
    }
    // A project without forms: OK gives the same as Cancel.
    modals.Then(Click("cmdOK"));
    QCOMPARE(dialog.Choose({}), std::string());
    QVERIFY(modals.Unexpected().empty());
  }

  void pickFormEnablesOkOnlyOverAnEntryAndPointsAtIt() {
    UiSession s;
    PicForm dialog(s.Context(), &s.Window());
    ModalScript modals;
    // Starts with the wrong value, as whileShown does below, so the checks after Choose fail if
    // the action never ran.
    bool okWithoutEntry = true;
    QPoint pointer;
    QPoint expected;
    std::string help;
    s.Context().pointer.SetShape(PointerShape::Hourglass);
    PointerShape whileShown = PointerShape::Hourglass;
    // Most results are carried out through variables and checked after Choose. A check that fails
    // inside the lambda returns from the lambda only, and would skip the click that closes the
    // dialog.
    modals.Then([&](QWidget* d) {
      auto* list = Child<QListWidget>(d, "List1");
      auto* ok = Child<QPushButton>(d, "cmdOK");
      expected = MousePointFor(*ok, *d, kDialogCaptionAllowance, 15.0f);
      QTRY_COMPARE(QCursor::pos(), expected);  // once the dialog is active
      pointer = QCursor::pos();
      whileShown = s.Context().pointer.Shape();
      // Without a selected entry OK must be disabled. Selecting row 0 again further down enables
      // it, and the click can then close the dialog.
      list->clearSelection();
      okWithoutEntry = ok->isEnabled();
      QTest::keyClick(d, Qt::Key_F1);
      help = s.HelpCalls().calls.empty() ? "" : s.HelpCalls().calls.back();
      list->setCurrentRow(0);
      ok->click();
    });
    QCOMPARE(dialog.Choose({"MAIN.FRM"}), std::string("MAIN.FRM"));
    QVERIFY(!okWithoutEntry);
    QCOMPARE(pointer, expected);
    QCOMPARE(help, std::string("keyword:pick form"));
    // The hourglass set before the call gives way to the normal pointer while the dialog is up,
    // and must be back once Choose has returned.
    QCOMPARE(whileShown, PointerShape::Normal);
    QCOMPARE(s.Context().pointer.Shape(), PointerShape::Hourglass);
    s.Context().pointer.SetShape(PointerShape::Normal);
  }

  void controlsDialogLooksAsDesigned() {
    UiSession s;
    s.App().project.formFile = "MAIN.FRM";
    MPickFrm dialog(s.Context(), &s.Window());
    QCOMPARE(dialog.windowTitle(),
             QStringLiteral(
                 "Select the controls you wish to convert to code from the list on the Left"));
    // This is the size without the window frame. The position checked next works out as (87, 533):
    // 2610 / 2 / 15 across and 7995 / 15 down.
    QCOMPARE(dialog.size(), QSize(624, 246));
    // Centred at the bottom of the 800 x 800 screen.
    QCOMPARE(dialog.pos(), QPoint((12000 - 9390) / 2 / 15, (12000 - 4005) / 15));
    // Looked up as plain QWidget, so that lists, buttons and labels fit in one table.
    const struct {
      const char* name;
      QPoint at;
    } places[] = {{"List1", {8, 38}},      {"cmdAdd", {208, 38}},     {"cmdRemove", {208, 71}},
                  {"List2", {281, 38}},    {"cmdOK", {554, 38}},      {"cmdCancel", {554, 71}},
                  {"cmdHelp", {554, 104}}, {"cmdOptions", {481, 38}}, {"Label1", {22, 21}},
                  {"Label2", {307, 21}},   {"lblFormName", {242, 1}}};
    for (const auto& place : places)
      QCOMPARE(Child<QWidget>(&dialog, place.name)->pos(), place.at);
    QCOMPARE(Child<QPushButton>(&dialog, "cmdAdd")->text(), QStringLiteral("&Add >>"));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdRemove")->text(), QStringLiteral("<< &Remove"));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdOptions")->text(), QStringLiteral("O&ptions..."));
    QCOMPARE(Child<QLabel>(&dialog, "Label1")->text(),
             QStringLiteral("Pick from available controls:"));
    QCOMPARE(Child<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Controls to be converted"));
    // The form file is already set, but the label still has its initial text: the name is filled
    // in when the dialog is opened, as the next test shows.
    QCOMPARE(Child<QLabel>(&dialog, "lblFormName")->text(), QStringLiteral("Form :"));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdAdd")->font().pointSizeF(), 6.75);
    QVERIFY(!Child<QPushButton>(&dialog, "cmdAdd")->isEnabled());
    QVERIFY(!Child<QPushButton>(&dialog, "cmdRemove")->isEnabled());
    QVERIFY(Child<QPushButton>(&dialog, "cmdOK")->isDefault());
    // The Tab order does not follow the layout: OK, Cancel and Help come directly after the left
    // list, and List2 and the move buttons follow them.
    QCOMPARE(TabOrder(dialog, "List1", 8),
             (QStringList{"List1", "cmdOK", "cmdCancel", "cmdHelp", "List2", "cmdAdd", "cmdRemove",
                          "cmdOptions"}));
  }

  void controlsDialogMovesEntriesAndEndsWithTheSelection() {
    UiSession s;
    s.App().project.formFile = "MAIN.FRM";
    MPickFrm dialog(s.Context(), &s.Window());
    SelectionLists lists;
    // The lists belong to the caller and are passed to Choose, which leaves the entries in them as
    // the user arranged them. Both calls below use the same object.
    LoadInventory(lists, {"Label lblName", "Line linSeparator", "Shape shpLamp"});
    ModalScript modals;
    modals.Then([&](QWidget* d) {
      auto* available = Child<QListWidget>(d, "List1");
      auto* chosen = Child<QListWidget>(d, "List2");
      auto* add = Child<QPushButton>(d, "cmdAdd");
      auto* remove = Child<QPushButton>(d, "cmdRemove");
      QCOMPARE(Child<QLabel>(d, "lblFormName")->text(), QStringLiteral("FORM: MAIN.FRM"));
      // The first entry is current and highlighted on the first opening; Add is enabled.
      QCOMPARE(available->currentRow(), 0);
      QVERIFY(available->item(0)->isSelected());
      QVERIFY(add->isEnabled());
      QVERIFY(!remove->isEnabled());
      QTRY_COMPARE(QCursor::pos(), MousePointFor(*available, *d, kDialogCaptionAllowance, 15.0f));
      SaveScreenshot(*d, "MPickFrm-opened");

      // The third entry is moved first and then the first one, yet the chosen list shows the label
      // above the shape. Its order is thus not the order of the moves.
      available->setCurrentRow(2);
      add->click();
      available->setCurrentRow(0);
      add->click();
      QCOMPARE(Texts(available), QStringList{"Line linSeparator"});
      QCOMPARE(Texts(chosen), (QStringList{"Label lblName", "Shape shpLamp"}));
      QVERIFY(!add->isEnabled());  // no current entry left after a move
      QVERIFY(!remove->isEnabled());
      // Remove becomes available through a current entry in the right-hand list, just as Add does
      // through one in the left. After the move no entry is current, so a second click cannot move
      // another one by accident.
      chosen->setCurrentRow(1);
      QVERIFY(remove->isEnabled());
      remove->click();
      QCOMPARE(Texts(available), (QStringList{"Line linSeparator", "Shape shpLamp"}));
      QVERIFY(!remove->isEnabled());
      // A double click on an available entry moves it at once; on a chosen one, nothing.
      DoubleClickItem(available, 1);
      QCOMPARE(Texts(chosen), (QStringList{"Label lblName", "Shape shpLamp"}));
      // The chosen list must come out unchanged: a double click there does not act as Remove.
      DoubleClickItem(chosen, 0);
      QCOMPARE(Texts(chosen), (QStringList{"Label lblName", "Shape shpLamp"}));
      SaveScreenshot(*d, "MPickFrm-two-chosen");
      QTest::keyClick(d, Qt::Key_F1);
      Child<QPushButton>(d, "cmdOK")->click();
    });
    dialog.Choose(lists);
    // OK hands the chosen entries to the conversion state in the order shown, while lists keeps
    // them for the next opening.
    QCOMPARE(s.App().conversion.selectedControls,
             (std::vector<std::string>{"Label lblName", "Shape shpLamp"}));
    QCOMPARE(s.HelpCalls().calls, (std::vector<std::string>{"keyword:pick controls"}));

    // Opened again, the chosen list is kept and nothing is preselected; Cancel returns the
    // chosen entries to the end of the available list, unsorted, and selects nothing.
    modals.Then([&](QWidget* d) {
      QCOMPARE(Texts(Child<QListWidget>(d, "List2")),
               (QStringList{"Label lblName", "Shape shpLamp"}));
      QVERIFY(Child<QListWidget>(d, "List1")->selectedItems().isEmpty());
      QVERIFY(!Child<QPushButton>(d, "cmdAdd")->isEnabled());
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    // The selection made by the first call must be gone after this cancel; it does not fall back
    // to the earlier result.
    dialog.Choose(lists);
    QVERIFY(s.App().conversion.selectedControls.empty());
    QCOMPARE(lists.available,
             (std::vector<std::string>{"Line linSeparator", "Label lblName", "Shape shpLamp"}));
    QVERIFY(lists.chosen.empty());
    QVERIFY(modals.Unexpected().empty());
  }

  void theVisualBasicCopyDialogReturnsTheChosenDirectory() {
    UiSession s;
    PickingWindows& picking = s.Window().Picking();
    ModalScript modals;
    // These checks run while the dialog is open. The double click comes last because it closes the
    // dialog.
    modals.Then([&](QWidget* d) {
      QCOMPARE(d->objectName(), QStringLiteral("PicForm2"));
      QCOMPARE(d->windowTitle(), QStringLiteral("Multiple copies of VB on your system"));
      QCOMPARE(d->size(), QSize(352, 226));
      QCOMPARE(Child<QLabel>(d, "Label1")->text(),
               QStringLiteral("Choose the copy of VB.EXE that is your"));
      auto* working = Child<QLabel>(d, "Label2");
      QCOMPARE(working->text(), QStringLiteral("working"));
      QVERIFY(working->font().bold() && working->font().italic() && working->font().underline());
      QCOMPARE(Child<QLabel>(d, "Label3")->text(), QStringLiteral("copy."));
      auto* list = Child<QListWidget>(d, "List1");
      QCOMPARE(list->geometry().topLeft(), QPoint(8, 41));
      QCOMPARE(Texts(list), (QStringList{"C:\\VB\\VB.EXE", "C:\\VB3\\VB.EXE"}));
      QCOMPARE(list->currentRow(), 0);
      SaveScreenshot(*d, "PicForm2");
      QTest::keyClick(d, Qt::Key_F1);
      DoubleClickItem(list, 1);
    });
    // The candidates are directories, each ended by LF CR, and the dialog lists them with the file
    // name attached. The second one is shown as C:\VB3\VB.EXE, but what comes back is the
    // directory alone, with its closing backslash.
    const std::string chosen =
        ChooseVisualBasicCopy(picking, "C:\\VB\\\n\rC:\\VB3\\\n\r", "VB.EXE");
    QCOMPARE(chosen, std::string("C:\\VB3\\"));
    QCOMPARE(s.HelpCalls().calls, (std::vector<std::string>{"keyword:Working copy of vb.exe?"}));
    // The dialog appears even for a single candidate, and a cancel gives an empty result.
    modals.Then(Click("cmdCancel"));
    QCOMPARE(ChooseVisualBasicCopy(picking, "C:\\VB\\\n\r", "VB.EXE"), std::string());
    QVERIFY(modals.Unexpected().empty());
  }

  void screenshotsOfTheFormChoice() {
    UiSession s;
    ModalScript modals;
    modals.Then([](QWidget* d) {
      SaveScreenshot(*d, "PicForm");
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    // The choice itself is of no interest here and is cancelled. The check on Pending makes sure
    // that the dialog really opened and the picture was taken.
    s.Window().Picking().ChooseForm({"MAIN.FRM", "ABOUT.FRM"});
    QCOMPARE(modals.Pending(), std::size_t{0});
  }
};

}  // namespace
}  // namespace quorva

// Supplies main with the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file, and without it the meta-object code
// would be missing at link time.
QTEST_MAIN(quorva::SelectionDialogsTest)
#include "selection_dialogs_test.moc"
