// OptForm as the user meets it: its layout, every change reaching the settings at once, Cancel
// keeping them, the watermark words, the font choices over the printer's fonts and OK's check
// of the fonts.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTest>

#include "qtplatform/qt_font_dialog.h"
#include "qtplatform/qt_print_setup.h"
#include "support/modal_script.h"
#include "support/screenshots.h"
#include "support/ui_session.h"
#include "ui/opt_form.h"
#include "ui/picking_windows.h"
#include "ui/window_helpers.h"

namespace quorva {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::SaveScreenshot;
using testing::UiSession;

template <typename T = QWidget>
T* Child(QWidget* dialog, const char* name) {
  return dialog->findChild<T*>(QString::fromLatin1(name));
}

QStringList FocusChain(QWidget& dialog, const char* first, int count) {
  QStringList names;
  QWidget* widget = Child(&dialog, first);
  for (int i = 0; i < count && widget != nullptr; ++i) {
    names << widget->objectName();
    widget = widget->nextInFocusChain();
    while (widget != nullptr && widget->focusPolicy() == Qt::NoFocus)
      widget = widget->nextInFocusChain();
  }
  return names;
}

QColor TextColour(QWidget* control) {
  return control->palette().color(QPalette::WindowText);
}

std::vector<std::string> MessageTexts(UiSession& s) {
  std::vector<std::string> texts;
  for (const RecordedMessage& message : s.Script().Messages())
    texts.push_back(message.text);
  return texts;
}

// Types into the box and leaves it for another control of the dialog.
void TypeAndLeave(QWidget* dialog, const QString& text) {
  auto* box = Child<QLineEdit>(dialog, "txtWatermark");
  box->setFocus(Qt::TabFocusReason);
  box->clear();
  QTest::keyClicks(box, text);
  Child(dialog, "cmdOK")->setFocus(Qt::TabFocusReason);
}

QStringList FamiliesOffered(QWidget* fontDialog) {
  auto* list = Child<QListView>(fontDialog, "fontFamilyList");
  return qobject_cast<QStringListModel*>(list->model())->stringList();
}

void HighlightFamily(QWidget* fontDialog, const QString& family) {
  auto* list = Child<QListView>(fontDialog, "fontFamilyList");
  auto* model = qobject_cast<QStringListModel*>(list->model());
  list->setCurrentIndex(model->index(static_cast<int>(model->stringList().indexOf(family))));
}

class OptFormTest : public QObject {
  Q_OBJECT

 private slots:
  void looksAsDesigned() {
    UiSession s;
    Settings& settings = s.App().settings;
    settings.codeFont = "Courier";
    settings.headerFont = "Ar";  // too short to show: the label keeps its first text
    settings.watermarkFont = "Times New Roman";
    settings.watermarkWord1 = "Draft";
    settings.watermarkWord2 = "";
    settings.startNormalSize = true;
    settings.convertCaptionCode = false;
    settings.threeDAllLabels = true;
    settings.threeDAllRects = false;
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    QCOMPARE(dialog.objectName(), QStringLiteral("OptForm"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quorva (options)"));
    QCOMPARE(dialog.size(), QSize(328, 339));
    QCOMPARE(dialog.pos(), QPoint((800 - 328) / 2, 0));  // centred at the top of the screen
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));

    const struct {
      const char* name;
      QRect at;
    } places[] = {
        {"optStartNorm", {17, 23, 165, 17}},
        {"optUsePrev", {17, 42, 207, 17}},
        {"chkConvertCaptions", {16, 94, 207, 17}},
        {"chkAllLbls", {17, 149, 285, 14}},
        {"chkAllRects", {17, 168, 291, 17}},
        {"lblPrinter", {58, 221, 209, 15}},
        {"cmdSelectPrinter", {271, 221, 43, 17}},
        {"lblCodefnt", {168, 242, 99, 15}},
        {"txtWatermark", {168, 287, 144, 16}},
        {"cmdOK", {234, 18, 83, 27}},
        {"cmdCancel", {234, 55, 83, 27}},
        {"cmdHelp", {234, 92, 83, 27}},
        {"Shape1", {10, 19, 217, 45}},
        {"Shape3", {10, 215, 307, 117}},
    };
    for (const auto& place : places)
      QCOMPARE(Child(&dialog, place.name)->geometry(), place.at);
    QCOMPARE(Child<QLabel>(&dialog, "Label9")->pos(), QPoint(11, 72));
    QCOMPARE(Child<QLabel>(&dialog, "Label3")->text(),
             QStringLiteral("Printing Options (choose printer before font selection)"));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdWaterfnt")->text(), QStringLiteral("Pic&k"));
    QCOMPARE(Child<QPushButton>(&dialog, "cmdHdrfnt")->text(), QStringLiteral("P&ick"));
    for (const char* button : {"cmdOK", "cmdCancel", "cmdHelp"})
      QVERIFY(!Child<QPushButton>(&dialog, button)->isDefault());
    QCOMPARE(TextColour(Child(&dialog, "optUsePrev")), QColor(0x80, 0, 0));
    QCOMPARE(TextColour(Child(&dialog, "Label9")), QColor(0x40, 0, 0x40));
    QCOMPARE(TextColour(Child(&dialog, "chkConvertCaptions")), QColor(0x80, 0, 0x80));
    QCOMPARE(TextColour(Child(&dialog, "Label7")), QColor(0, 0, 0x80));
    QCOMPARE(Child<QLineEdit>(&dialog, "txtWatermark")->font().family(), QStringLiteral("Arial"));
    QVERIFY(Child<QLineEdit>(&dialog, "txtWatermark")->font().bold());
    QVERIFY(!Child<QLabel>(&dialog, "lblPrinter")->font().bold());
    QCOMPARE(FocusChain(dialog, "cmdOK", 13),
             (QStringList{"cmdOK", "cmdCancel", "cmdHelp", "optStartNorm", "optUsePrev",
                          "cmdSelectPrinter", "txtWatermark", "cmdCodefnt", "cmdHdrfnt",
                          "cmdWaterfnt", "chkAllRects", "chkAllLbls", "chkConvertCaptions"}));

    // What loading shows of the settings.
    QCOMPARE(Child<QLabel>(&dialog, "lblCodefnt")->text(), QStringLiteral("Courier"));
    QCOMPARE(Child<QLabel>(&dialog, "lblHdrfnt")->text(), QStringLiteral("Arial"));
    QCOMPARE(Child<QLabel>(&dialog, "lblWaterfnt")->text(), QStringLiteral("Times New Roman"));
    QCOMPARE(Child<QLineEdit>(&dialog, "txtWatermark")->text(), QStringLiteral("Draft "));
    QCOMPARE(Child<QLabel>(&dialog, "lblPrinter")->text(),
             QString::fromStdString(DescribeCurrentPrinter(s.Printer())));
    QVERIFY(Child<QRadioButton>(&dialog, "optStartNorm")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "chkConvertCaptions")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "chkAllLbls")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "chkAllRects")->isChecked());
    QVERIFY(s.App().settings == settings);  // showing changes nothing

    ModalScript modals;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      QCOMPARE(QApplication::focusWidget(), Child(d, "cmdOK"));
      QTRY_COMPARE(QCursor::pos(),
                   MousePointFor(*Child(d, "cmdOK"), *d, kDialogCaptionAllowance, 15.0f));
      SaveScreenshot(*d, "OptForm");
      QTest::keyClick(d, Qt::Key_F1);
      Child<QPushButton>(d, "cmdHelp")->click();
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    dialog.Edit();
    QCOMPARE(s.HelpCalls().calls, (std::vector<std::string>{"keyword:options", "keyword:options"}));
    QVERIFY(modals.Unexpected().empty());
  }

  void everyChangeTakesEffectAtOnceAndCancelKeepsIt() {
    UiSession s;
    Settings& settings = s.App().settings;
    settings.startNormalSize = false;
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    QVERIFY(Child<QRadioButton>(&dialog, "optUsePrev")->isChecked());
    ModalScript modals;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      Child<QRadioButton>(d, "optStartNorm")->click();
      QVERIFY(settings.startNormalSize);
      Child<QRadioButton>(d, "optUsePrev")->click();
      QVERIFY(!settings.startNormalSize);
      Child<QCheckBox>(d, "chkConvertCaptions")->click();
      QVERIFY(!settings.convertCaptionCode);
      Child<QCheckBox>(d, "chkAllLbls")->click();
      QVERIFY(settings.threeDAllLabels);
      Child<QCheckBox>(d, "chkAllRects")->click();
      QVERIFY(!settings.threeDAllRects);
      TypeAndLeave(d, "Top Secret");
      QCOMPARE(settings.watermarkWord1, std::string("Top"));
      QCOMPARE(settings.watermarkWord2, std::string("Secret"));
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    dialog.Edit();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!settings.startNormalSize);
    QVERIFY(!settings.convertCaptionCode);
    QVERIFY(settings.threeDAllLabels);
    QVERIFY(!settings.threeDAllRects);
    QCOMPARE(settings.watermarkWord2, std::string("Secret"));
    QVERIFY(MessageTexts(s).empty());
    QVERIFY(modals.Unexpected().empty());
  }

  void theWatermarkBoxKeepsTwoWords() {
    UiSession s;
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    ModalScript modals;
    QStringList shown;
    modals.Then([&](QWidget* d) {
      QVERIFY(QTest::qWaitForWindowActive(d));
      for (const QString typed : {"one two three", "Solo", ""}) {
        TypeAndLeave(d, typed);
        shown << Child<QLineEdit>(d, "txtWatermark")->text();
      }
      // Words typed and left by closing the dialog are taken too.
      auto* box = Child<QLineEdit>(d, "txtWatermark");
      box->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(box, "Last Words");
      QTest::keyClick(d, Qt::Key_Escape);
    });
    dialog.Edit();
    QCOMPARE(shown, (QStringList{"one two", "Solo ", " "}));
    QCOMPARE(MessageTexts(s),
             std::vector<std::string>{"Watermark must be between 0 and 2 words long."});
    QCOMPARE(s.App().settings.watermarkWord1, std::string("Last"));
    QCOMPARE(s.App().settings.watermarkWord2, std::string("Words"));
  }

  void fontsAreChosenAmongThePrintersAndStayWhenOkRefuses() {
    UiSession s;
    Settings& settings = s.App().settings;
    settings.codeFont = "Times New Roman";
    settings.headerFont = "Helvetica";  // not a font of the printer
    settings.watermarkFont = "Arial";
    s.PrinterFonts().fonts = {"Times New Roman", "courier", "Arial"};
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    ModalScript modals;
    QString title;
    QStringList offered;
    QString highlighted;
    modals.Then([&](QWidget* d) {
      Child<QPushButton>(d, "cmdCodefnt")->click();  // chosen: courier
      QCOMPARE(settings.codeFont, std::string("courier"));
      QCOMPARE(Child<QLabel>(d, "lblCodefnt")->text(), QStringLiteral("courier"));
      Child<QPushButton>(d, "cmdWaterfnt")->click();  // applied, then cancelled
      QCOMPARE(settings.watermarkFont, std::string("Times New Roman"));
      QCOMPARE(Child<QLabel>(d, "lblWaterfnt")->text(), QStringLiteral("Times New Roman"));
      Child<QPushButton>(d, "cmdOK")->click();  // the header font is missing: stays open
      QVERIFY(d->isVisible());
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    modals.Then([&](QWidget* fonts) {
      title = fonts->windowTitle();
      offered = FamiliesOffered(fonts);
      highlighted = QString::fromStdString(HighlightedFontName(*qobject_cast<QFontDialog*>(fonts)));
      SaveScreenshot(*fonts, "OptForm-code-font");
      QTest::keyClick(fonts, Qt::Key_F1);
      HighlightFamily(fonts, "courier");
      qobject_cast<QDialog*>(fonts)->accept();
    });
    modals.Then([&](QWidget* fonts) {
      QCOMPARE(fonts->windowTitle(), QStringLiteral("Quorva Watermark Font Selection"));
      // Apply takes the font at once; Cancel then keeps it.
      HighlightFamily(fonts, "Times New Roman");
      fonts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
      QCOMPARE(settings.watermarkFont, std::string("Times New Roman"));
      HighlightFamily(fonts, "Arial");
      qobject_cast<QDialog*>(fonts)->reject();
    });
    dialog.Edit();
    QCOMPARE(title, QStringLiteral("Quorva Code Font Selection"));
    QCOMPARE(offered, (QStringList{"Arial", "courier", "Times New Roman"}));
    QCOMPARE(highlighted, QStringLiteral("Times New Roman"));
    QCOMPARE(s.HelpCalls().calls, std::vector<std::string>{"keyword:options"});
    QCOMPARE(MessageTexts(s),
             std::vector<std::string>{
                 "Header and Footer Font set to a font not available on selected printer"});
    QCOMPARE(settings.codeFont, std::string("courier"));
    QCOMPARE(settings.watermarkFont, std::string("Times New Roman"));
    QVERIFY(modals.Unexpected().empty());
  }

  // Visual Basic... lists the program of each version, the open project's version named and
  // its box focused; OK takes what was typed (trimmed), Cancel keeps the settings as they were.
  void theVisualBasicButtonEditsTheProgramOfEachVersion() {
    UiSession s;
    Settings& settings = s.App().settings;
    settings.visualBasicPath = "C:\\VB\\VB.EXE";
    settings.visualBasic6Path = "";
    settings.visualBasic4Path = "D:\\VB4\\VB32.EXE";
    s.App().project.projectPath = "/p/Proj.vbp";
    s.App().project.projectFile = "Proj.vbp";
    s.App().project.version = &VisualBasic6();
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    QCOMPARE(Child<QPushButton>(&dialog, "cmdVisualBasic")->text(),
             QStringLiteral("&Visual Basic..."));
    QCOMPARE(Child(&dialog, "cmdVisualBasic")->geometry(), QRect(234, 122, 83, 19));
    ModalScript modals;
    modals.Then([&](QWidget* d) {
      Child<QPushButton>(d, "cmdVisualBasic")->click();
      Child<QPushButton>(d, "cmdVisualBasic")->click();
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    modals.Then([&](QWidget* programs) {
      QVERIFY(QTest::qWaitForWindowActive(programs));
      QCOMPARE(programs->windowTitle(), QStringLiteral("Quorva (Visual Basic programs)"));
      QCOMPARE(Child<QLabel>(programs, "lblVb3")->text(),
               QStringLiteral("Visual Basic 3 (VB.EXE):"));
      QCOMPARE(Child<QLabel>(programs, "lblVb4")->text(),
               QStringLiteral("Visual Basic 4 (VB32.EXE):"));
      QCOMPARE(Child<QLabel>(programs, "lblVb6")->text(),
               QStringLiteral("Visual Basic 5 and 6 (VB6.EXE, VB5.EXE):"));
      QCOMPARE(Child<QLabel>(programs, "lblProject")->text(),
               QStringLiteral("Proj.vbp is a Visual Basic 6 project."));
      QCOMPARE(Child<QLineEdit>(programs, "txtVb3")->text(), QStringLiteral("C:\\VB\\VB.EXE"));
      QCOMPARE(Child<QLineEdit>(programs, "txtVb4")->text(), QStringLiteral("D:\\VB4\\VB32.EXE"));
      auto* vb6 = Child<QLineEdit>(programs, "txtVb6");
      QCOMPARE(vb6->text(), QString());
      QCOMPARE(vb6->placeholderText(),
               QStringLiteral("C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"));
      QCOMPARE(QApplication::focusWidget(), vb6);
      SaveScreenshot(*programs, "VbPathForm");
      QTest::keyClicks(vb6, "  E:\\VS\\VB98\\VB6.EXE ");
      Child<QLineEdit>(programs, "txtVb4")->clear();
      QTest::keyClick(programs, Qt::Key_F1);
      Child<QPushButton>(programs, "cmdOK")->click();
    });
    modals.Then([&](QWidget* programs) {
      QCOMPARE(Child<QLineEdit>(programs, "txtVb6")->text(),
               QStringLiteral("E:\\VS\\VB98\\VB6.EXE"));
      Child<QLineEdit>(programs, "txtVb3")->setText(QStringLiteral("C:\\OTHER\\VB.EXE"));
      Child<QPushButton>(programs, "cmdCancel")->click();
    });
    dialog.Edit();
    QCOMPARE(settings.visualBasic6Path, std::string("E:\\VS\\VB98\\VB6.EXE"));
    QCOMPARE(settings.visualBasic4Path, std::string(""));
    QCOMPARE(settings.visualBasicPath, std::string("C:\\VB\\VB.EXE"));
    QCOMPARE(s.HelpCalls().calls, std::vector<std::string>{"keyword:Visual Basic programs"});
    QVERIFY(modals.Unexpected().empty());
  }

  // After Print Setup the labels show the settings' fonts again; a name of two characters
  // leaves its label as it was, here the font just chosen, which OK then checks.
  void aShortFontNameKeepsItsLabelAfterPrintSetup() {
    UiSession s;
    Settings& settings = s.App().settings;
    settings.codeFont = "Arial";
    s.PrinterFonts().fonts = {"XY", "Arial", "Times New Roman"};
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    ModalScript modals;
    QString afterSetup;
    modals.Then([&](QWidget* d) {
      Child<QPushButton>(d, "cmdCodefnt")->click();
      QCOMPARE(settings.codeFont, std::string("XY"));
      QCOMPARE(Child<QLabel>(d, "lblCodefnt")->text(), QStringLiteral("XY"));
      Child<QPushButton>(d, "cmdSelectPrinter")->click();
      afterSetup = Child<QLabel>(d, "lblCodefnt")->text();
      Child<QPushButton>(d, "cmdOK")->click();
    });
    modals.Then([&](QWidget* fonts) {
      HighlightFamily(fonts, "XY");
      qobject_cast<QDialog*>(fonts)->accept();
    });
    modals.Then([](QWidget* setup) { qobject_cast<QDialog*>(setup)->accept(); });
    dialog.Edit();
    QCOMPARE(afterSetup, QStringLiteral("XY"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(MessageTexts(s).empty());
    QCOMPARE(s.PrinterFonts().selected, std::string("Arial"));
    QVERIFY(modals.Unexpected().empty());
  }

  void okClosesWhenThePrinterHasEveryFont() {
    UiSession s;
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    ModalScript modals;
    modals.Then(Click("cmdOK"));
    dialog.Edit();
    QVERIFY(!dialog.isVisible());
    QVERIFY(MessageTexts(s).empty());
    QCOMPARE(s.PrinterFonts().selected, std::string("Arial"));  // the last font checked
  }

  void theSamePrinterOrACancelledSetupChangesNothing() {
    UiSession s;
    s.App().settings.codeFont = "Courier";
    OptForm dialog(s.Context(), s.PrinterFonts(), s.Printer(), &s.Window());
    ModalScript modals;
    QString setupTitle;
    modals.Then([&](QWidget* d) {
      Child<QPushButton>(d, "cmdSelectPrinter")->click();
      Child<QPushButton>(d, "cmdSelectPrinter")->click();
      Child<QPushButton>(d, "cmdCancel")->click();
    });
    modals.Then([&](QWidget* setup) {
      setupTitle = setup->windowTitle();
      QTest::keyClick(setup, Qt::Key_F1);
      qobject_cast<QDialog*>(setup)->reject();
    });
    modals.Then([](QWidget* setup) { qobject_cast<QDialog*>(setup)->accept(); });
    dialog.Edit();
    QCOMPARE(setupTitle, QStringLiteral("Quorva Printer Setup"));
    QCOMPARE(s.HelpCalls().calls, std::vector<std::string>{"keyword:options"});
    QVERIFY(MessageTexts(s).empty());  // no blank page for the same printer
    QCOMPARE(s.App().settings.codeFont, std::string("Courier"));
    QVERIFY(modals.Unexpected().empty());
  }

  void theOptionsCommandAndTheControlsDialogOpenIt() {
    UiSession s;
    s.LoadAndShow();
    ModalScript modals;
    QStringList opened;
    const auto cancel = [&](QWidget* d) {
      opened << d->objectName();
      Child<QPushButton>(d, "cmdCancel")->click();
    };
    modals.Then(cancel);
    s.Window().Action("menuOptionscmd")->trigger();
    // Options... in the controls dialog, over it.
    modals.Then([&](QWidget* controls) {
      opened << controls->objectName();
      Child<QPushButton>(controls, "cmdOptions")->click();
      Child<QPushButton>(controls, "cmdCancel")->click();
    });
    modals.Then(cancel);
    SelectionLists lists;
    s.Window().Picking().ChooseControls(lists);
    QCOMPARE(opened, (QStringList{"OptForm", "MPickFrm", "OptForm"}));
    QVERIFY(modals.Unexpected().empty());
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::OptFormTest)
#include "opt_form_test.moc"
