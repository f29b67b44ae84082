// The Qt widgets of the platform: message and input boxes, the mouse pointer, the Open, Save and
// Print Setup dialogs, and twips per pixel.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "basic/text.h"
#include "qtplatform/mouse_pointer.h"
#include "qtplatform/qt_dialogs.h"
#include "qtplatform/qt_open_dialog.h"
#include "qtplatform/qt_print_setup.h"
#include "qtplatform/qt_save_dialog.h"
#include "qtplatform/twips_per_pixel.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::ModalScript;

// The box's buttons, in the order of their values (Qt lays them out as the desktop does).
QList<QMessageBox::StandardButton> ButtonsOf(const QMessageBox& box) {
  QList<QMessageBox::StandardButton> buttons;
  for (QAbstractButton* button : box.buttons())
    buttons << box.standardButton(button);
  std::sort(buttons.begin(), buttons.end());
  return buttons;
}

// Clicks a message box's button.
std::function<void(QWidget*)> Press(QMessageBox::StandardButton which) {
  return [which](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    box->button(which)->click();
  };
}

class QtWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesCarryTitleTextIconAndButtons() {
    const struct {
      Buttons buttons;
      int defaultButton;
      Icon icon;
      QList<QMessageBox::StandardButton> expected;
      QMessageBox::StandardButton default_;
      QMessageBox::Icon qtIcon;
    } cases[] = {
        {Buttons::Ok,
         1,
         Icon::Information,
         {QMessageBox::Ok},
         QMessageBox::Ok,
         QMessageBox::Information},
        {Buttons::YesNo,
         2,
         Icon::Question,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::No,
         QMessageBox::Question},
        {Buttons::YesNoCancel,
         3,
         Icon::Exclamation,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Cancel,
         QMessageBox::Warning},
        {Buttons::AbortRetryIgnore,
         2,
         Icon::Question,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         QMessageBox::Retry,
         QMessageBox::Question},
        {Buttons::RetryCancel,
         1,
         Icon::Stop,
         {QMessageBox::Retry, QMessageBox::Cancel},
         QMessageBox::Retry,
         QMessageBox::Critical},
        {Buttons::OkCancel,
         9,
         Icon::None,
         {QMessageBox::Ok, QMessageBox::Cancel},
         QMessageBox::Ok,
         QMessageBox::NoIcon},  // a default out of range is the first button
    };
    for (const auto& c : cases) {
      const auto box =
          BuildMessageBox("One", c.icon, c.buttons, c.defaultButton, "Quorva", nullptr);
      QCOMPARE(ButtonsOf(*box), c.expected);
      QCOMPARE(box->standardButton(box->defaultButton()), c.default_);
      QCOMPARE(box->icon(), c.qtIcon);
    }
    const std::string text = "               Please confirm." + std::string(LB) + std::string(LB) +
                             "C:\\VB\\VB.EXE <x> \x93quoted\x94";
    const auto box =
        BuildMessageBox(text, Icon::Question, Buttons::YesNo, 1, "VB.EXE not located", nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("VB.EXE not located"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), QString::fromUtf8("               Please confirm.\n\nC:\\VB\\VB.EXE "
                                            "<x> \u201Cquoted\u201D"));
  }

  void aMessageBoxAnswersWithTheButtonClickedAndOnlyBoxesWithAWayOutTakeEsc() {
    MousePointer pointer;
    QtDialogs dialogs(pointer);
    ModalScript modals;
    modals.Then(Press(QMessageBox::No));
    QCOMPARE(dialogs.Message("Close?", Icon::Question, Buttons::YesNo), Answer::No);

    // Esc cannot answer a Yes/No question; it answers Cancel where there is one.
    bool stayedOpen = false;
    modals.Then([&](QWidget* box) {
      QTest::keyClick(box, Qt::Key_Escape);
      stayedOpen = box->isVisible();
      Press(QMessageBox::Yes)(box);
    });
    QCOMPARE(dialogs.Message("Close?", Icon::Question, Buttons::YesNo), Answer::Yes);
    QVERIFY(stayedOpen);
    modals.Then([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(dialogs.Message("Again?", Icon::Question, Buttons::RetryCancel), Answer::Cancel);

    // While the box waits for the user the pointer is the normal one; the hourglass comes back.
    dialogs.SetBusyPointer(true);
    bool normalWhileShown = false;
    modals.Then([&](QWidget* box) {
      normalWhileShown = QGuiApplication::overrideCursor() == nullptr;
      Press(QMessageBox::Ok)(box);
    });
    QCOMPARE(dialogs.Message("Done."), Answer::Ok);
    QVERIFY(normalWhileShown);
    QVERIFY(dialogs.BusyPointer());
    dialogs.SetBusyPointer(false);
    QVERIFY(modals.Unexpected().empty());
  }

  void anInputBoxReturnsWindows1252OrNothingWhenCancelled() {
    MousePointer pointer;
    QtDialogs dialogs(pointer);
    ModalScript modals;
    QString prompt;
    QString shownDefault;
    modals.Then([&](QWidget* widget) {
      auto* box = qobject_cast<QInputDialog*>(widget);
      prompt = box->labelText();
      shownDefault = box->textValue();
      QCOMPARE(box->windowTitle(), QStringLiteral("VB.EXE not located"));
      box->setTextValue(QString::fromUtf8("E\u00E9\u20AC"));
      box->accept();
    });
    QCOMPARE(dialogs.InputBox("Please enter the DRIVE:", "D", "VB.EXE not located"),
             std::string("E\xE9\x80"));
    QCOMPARE(prompt, QStringLiteral("Please enter the DRIVE:"));
    QCOMPARE(shownDefault, QStringLiteral("D"));
    modals.Then([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    QCOMPARE(dialogs.InputBox("Drive?", "D"), std::string());
  }

  void theBusyPointerKeepsOneOverrideAndTheMainWindowIsReached() {
    MousePointer pointer;
    QtDialogs dialogs(pointer);
    std::vector<bool> enabled;
    dialogs.SetMainWindow(nullptr, [&](bool on) { enabled.push_back(on); });
    dialogs.SetBusyPointer(true);
    dialogs.SetBusyPointer(true);
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
      const NormalPointerScope normal(pointer);
      QVERIFY(QGuiApplication::overrideCursor() == nullptr);
      {
        const NormalPointerScope again(pointer);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
      }
      QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    dialogs.SetBusyPointer(false);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);  // one entry, taken away once
    dialogs.SetMainWindowEnabled(false);
    QVERIFY(!dialogs.MainWindowEnabled());
    dialogs.SetMainWindowEnabled(true);
    QCOMPARE(enabled, (std::vector<bool>{false, true}));
  }

  void theOpenDialogAsksForAnExistingProjectFile() {
    testing::TempDir dir;
    dir.Write("PROJ.MAK", "MAIN.FRM\r\n");
    int helpCalls = 0;
    const auto dialog =
        BuildOpenProjectDialog(nullptr, QString::fromStdString(dir.Path()), [&] { ++helpCalls; });
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose which Project..."));
    // Qt writes the filter with its blanks collapsed.
    QCOMPARE(dialog->nameFilters(),
             (QStringList{QStringLiteral("Project Files (*.mak *.vbp)"),
                          QStringLiteral("Form Files without a project (*.frm)")}));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("MAK"));
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    buttons->button(QDialogButtonBox::Help)->click();
    QCOMPARE(helpCalls, 1);
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    QCOMPARE(helpCalls, 2);

    // The filter shows project files whatever the letter case of their extension.
    dir.Write("lower.mak", "");
    dir.Write("Proj6.VBP", "");
    dir.Write("NOTES.TXT", "");
    QStringList shown;
    ModalScript modals;
    modals.Then([&](QWidget* widget) {
      auto* view = widget->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      QVERIFY(view != nullptr);
      QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 3);
      for (int row = 0; row < 3; ++row)
        shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
      testing::ChooseFile(QString::fromStdString(dir.Path() + "PROJ.MAK"))(widget);
    });
    const std::optional<ChosenProject> chosen = ChosenProjectOf(*dialog, dialog->exec());
    shown.sort();
    QCOMPARE(shown, (QStringList{"PROJ.MAK", "Proj6.VBP", "lower.mak"}));
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->path, dir.Path() + "PROJ.MAK");
    QCOMPARE(chosen->fileTitle, std::string("PROJ.MAK"));
    modals.Then(testing::Reject());
    QVERIFY(!ChosenProjectOf(*dialog, dialog->exec()).has_value());
  }

  void theSaveDialogFollowsTheRequest() {
    testing::TempDir dir;
    SaveDialogRequest request;
    request.title = "Save Replacement Code in a File As...";
    request.defaultExtension = "*.BAS";
    request.filter = "Basic Code|*.BAS|Text File|*.TXT";
    request.filterIndex = 2;
    request.fileName = "QUORVA1.BAS";
    request.directory = dir.Path();
    request.helpKeyword = "File";
    request.confirmOverwrite = true;
    request.showHelp = true;
    std::string help;
    const auto dialog =
        BuildSaveDialog(nullptr, request, [&](std::string_view keyword) { help = keyword; });
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Replacement Code in a File As..."));
    QCOMPARE(dialog->nameFilters(), (QStringList{"Basic Code (*.BAS)", "Text File (*.TXT)"}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Text File (*.TXT)"));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("BAS"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    QCOMPARE(help, std::string("File"));

    QtSaveDialog save(nullptr, nullptr);
    ModalScript modals;
    modals.Then([&](QWidget* widget) {
      auto* d = qobject_cast<QFileDialog*>(widget);
      QCOMPARE(d->selectedFiles().value(0), QString::fromStdString(dir.Path() + "QUORVA1.BAS"));
      static_cast<QDialog*>(d)->accept();
    });
    QCOMPARE(save.ShowSave(request), std::optional<std::string>(dir.Path() + "QUORVA1.BAS"));
    modals.Then(testing::Reject());
    QVERIFY(!save.ShowSave(request).has_value());
  }

  void printSetupIsTheSetupDialogOnTheCurrentPrinter() {
    QPrinter printer;
    int helpCalls = 0;
    const auto dialog = BuildPrintSetupDialog(nullptr, printer, [&] { ++helpCalls; });
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Quorva Printer Setup"));
    QCOMPARE(dialog->printer(), &printer);
    QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    QCOMPARE(helpCalls, 1);
    // It sets the printer up and prints nothing: OK, and no output file to ask about, also
    // after another printer is chosen in it.
    QStringList accept;
    for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
      if (dialog->findChild<QDialogButtonBox*>()->buttonRole(button) ==
          QDialogButtonBox::AcceptRole)
        accept << button->text();
    }
    QCOMPARE(accept, QStringList{"OK"});
    const auto fileAsked = [&] {
      auto* name = dialog->findChild<QWidget*>(QStringLiteral("filename"));
      return name != nullptr && name->isEnabled();
    };
    QVERIFY(!fileAsked());
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    QVERIFY(printers != nullptr);
    for (int i = 0; i < printers->count(); ++i) {
      printers->setCurrentIndex(i);
      QVERIFY2(!fileAsked(), qPrintable(printers->itemText(i)));
    }

    ModalScript modals;
    modals.Then([](QWidget* widget) { static_cast<QDialog*>(widget)->accept(); });
    printer.setCopyCount(3);
    QCOMPARE(ShowPrintSetup(nullptr, printer, [] {}), std::optional<int>(3));
    modals.Then(testing::Reject());
    QVERIFY(!ShowPrintSetup(nullptr, printer, [] {}).has_value());
  }

  void twipsPerPixelFromTheScreensDotsPerInch() {
    QWidget window;
    QCOMPARE(MeasureTwipsPerPixel(window), 1440.0f / static_cast<float>(window.logicalDpiX()));
    QCOMPARE(window.logicalDpiX(), 96);  // the offscreen screen: 15 twips to a pixel
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::QtWidgetsTest)
#include "qt_widgets_test.moc"
