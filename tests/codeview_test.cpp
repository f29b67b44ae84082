// The code view widget, the print-cancel window, the PDF printer's Print dialog, and the
// sample project's code printed to PDF through Qt's printing, on the offscreen platform.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "basic/text.h"
#include "conversion/picking.h"
#include "output/code_pages.h"
#include "output/print_code.h"
#include "pipeline/execute_conversion.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "qtplatform/qt_printer.h"
#include "support/modal_script.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"
#include "ui/codeview/cncl_prnt.h"
#include "ui/codeview/code_view.h"
#include "ui/codeview/print_command.h"
#include "ui/codeview/print_dialog_qt.h"

namespace quorva {
namespace {

using testing::ModalScript;

constexpr float kTwipsPerPixel = 15;

void SaveScreenshot(QWidget& widget, const QString& name) {
  QDir().mkpath(QUORVA_SCREENSHOT_DIR);
  QVERIFY(widget.grab().save(QString(QUORVA_SCREENSHOT_DIR) + "/" + name + ".png"));
}

// The main window as the code pages see it, around a code view.
struct CodeViewWindow : NoMainWindow {
  explicit CodeViewWindow(CodeView& view) : view(view) {}
  CodeView& view;
  bool nextShown = false;
  bool previousShown = false;
  bool ShowCodeView(std::string& errorText) override {
    view.Area().Cls();
    return view.StartCodeView(errorText);
  }
  Surface* CodeArea() override { return &view.Area(); }
  void ShowPageCommand(PageCommand command, bool shown) override {
    (command == PageCommand::Next ? nextShown : previousShown) = shown;
  }
  void ResetCodeScrollBars() override { view.ResetScrollBars(); }
};

// Dialogs that let the window's events run, as the real ones do, and run a hook first.
struct EventDialogs : ScriptedDialogs {
  EventDialogs() : ScriptedDialogs(true) {}
  std::function<void()> beforeEvents;
  void DoEvents() override {
    if (beforeEvents)
      beforeEvents();
    QCoreApplication::processEvents();
  }
};

struct Engine {
  Engine() { app.project.projectDir = dir.Path(); }
  testing::TempDir dir;
  EventDialogs dialogs;
  DiskFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow noWindow;
  Application app{platform, noWindow};
};

std::string SampleCode() {
  std::string code = "Sub QUORVA_PAINT ()" + std::string(LB);
  code += "\t'This code replaces Label1" + std::string(LB);
  for (int i = 0; i < 400; ++i) {
    code += "\tForm1.CurrentX = " + std::to_string(i * 15) + " 'place the text" + std::string(LB);
    code += "\tForm1.Print \"it's line " + std::to_string(i) + "\"" + std::string(LB);
  }
  return code + "End Sub" + std::string(LB);
}

// Picks every form control of the project's first form.
struct ChooseEverything : PickingDialogs {
  ChooseEverything(Application& app, std::string project) : app(app), project(std::move(project)) {}
  Application& app;
  std::string project;
  std::optional<ChosenProject> ChooseProject() override {
    return ChosenProject{project, std::filesystem::path(project).filename().string()};
  }
  std::string ChooseForm(const std::vector<std::string>& lines) override { return lines.front(); }
  void ChooseControls(SelectionLists& lists) override {
    while (!lists.available.empty()) {
      lists.availableCurrent = 0;
      AddToSelection(app.platform.dialogs, lists);
    }
    AcceptSelection(app, lists);
  }
};

// Names the PDF file and prints one copy, as a user choosing it would.
struct FileChoice : PrintDialog {
  FileChoice(QPrinter& printer, std::string file) : printer(printer), file(std::move(file)) {}
  QPrinter& printer;
  std::string file;
  std::optional<int> ShowPrint(const PrintDialogRequest&) override {
    printer.setOutputFileName(QString::fromStdString(file));
    return 1;
  }
};

// The text without its white space: how far apart the printed parts of a line stand is the
// layout's business.
std::string WithoutSpace(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f')
      kept += c;
  }
  return kept;
}

}  // namespace

class CodeViewTest : public QObject {
  Q_OBJECT

 private slots:
  void codeViewHasTheCanvasAndTheScrollBarRules() {
    CodeView view(kTwipsPerPixel, 795);
    QCOMPARE(view.Canvas()->objectName(), QString("Picture1"));
    QCOMPARE(view.Canvas()->size(), QSize(1133, 2144));
    QCOMPARE(view.Area().ScaleWidth(), 16995.0f);
    QCOMPARE(view.Area().ScaleHeight(), 32160.0f);
    QScrollBar* vertical = view.VerticalBar();
    QScrollBar* horizontal = view.HorizontalBar();
    QCOMPARE(vertical->objectName(), QString("VScroll1"));
    QCOMPARE(horizontal->objectName(), QString("HScroll1"));
    QCOMPARE(vertical->minimum(), -530);
    QCOMPARE(vertical->singleStep(), 80);
    QCOMPARE(vertical->pageStep(), 1000);
    QCOMPARE(horizontal->singleStep(), 160);
    QCOMPARE(horizontal->pageStep(), 4000);
    QVERIFY(vertical->isHidden());

    // An inner area of 8610 x 3300 twips (574 x 220 pixels).
    view.LayOut(8610, 3300);
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QCOMPARE(vertical->geometry(), QRect(574 - bar, 55, bar, 165));
    QCOMPARE(horizontal->geometry(), QRect(0, 220 - bar, 574 - bar, bar));
    QCOMPARE(vertical->maximum(), static_cast<int>(32160 - 3300 + 2 * bar * kTwipsPerPixel));
    QCOMPARE(horizontal->maximum(), static_cast<int>(16995 - 8610 + 2 * bar * kTwipsPerPixel));
    QCOMPARE(view.Canvas()->pos(), QPoint(1, 55));

    struct Case {
      int vertical, horizontal;
      QPoint position;
    };
    // At the vertical minimum the area sits under the 795-twip button row; elsewhere it
    // moves up by the value.
    for (const Case& c : {Case{0, 160, {-11, 0}}, Case{-529, 0, {0, 35}}, Case{-530, 0, {0, 53}},
                          Case{1000, 4000, {-267, -67}}}) {
      vertical->setValue(c.vertical);
      horizontal->setValue(c.horizontal);
      QCOMPARE(view.Canvas()->pos(), c.position);
    }
    view.ResetScrollBars();
    QCOMPARE(vertical->value(), -530);
    QCOMPARE(horizontal->value(), 0);
    QCOMPARE(view.Canvas()->pos(), QPoint(0, 53));

    // Scrolled away, a new layout (a resize) and a return to the start (the advice) put the
    // area back where the layout places it, with both bars at their start too.
    for (const bool relayout : {true, false}) {
      vertical->setValue(1000);
      horizontal->setValue(4000);
      if (relayout)
        view.LayOut(8610, 3300);
      else
        view.ReturnToStart();
      QCOMPARE(view.Canvas()->pos(), QPoint(1, 55));
      QCOMPARE(vertical->value(), -530);
      QCOMPARE(horizontal->value(), 0);
    }
  }

  void codePagesAreDrawnOnTheCanvas() {
    QWidget window;
    window.resize(574, 300);
    CodeView view(kTwipsPerPixel, 795, &window);
    view.LayOut(8610, 4500);
    Engine engine;
    CodeViewWindow mainWindow(view);
    Application app(engine.platform, mainWindow);
    app.conversion.generatedCode = SampleCode();
    CodePages pages;
    ShowCodeView(app, pages);
    QVERIFY(view.KeepsDrawing());
    QVERIFY(view.VerticalBar()->isVisible() || !window.isVisible());
    QVERIFY(mainWindow.nextShown);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SaveScreenshot(window, "codeview_first_page");
    const QImage image = view.Canvas()->Surface().Image();
    int green = 0, dark = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 500; ++x) {
        const QRgb pixel = image.pixel(x, y);
        green += pixel == qRgb(0, 0x80, 0);
        dark += qGray(pixel) < 60 && qGreen(pixel) != 0x80;
      }
    }
    QVERIFY2(green > 50, "comments in dark green");
    QVERIFY2(dark > 50, "code in the window-text colour");

    ShowNextCodePage(app, pages);
    QVERIFY(mainWindow.previousShown);
    QCOMPARE(view.Canvas()->pos(), QPoint(0, 53));
    SaveScreenshot(window, "codeview_second_page");
  }

  void withoutMemoryTheRepaintDrawsTheFirstPageAgain() {
    QWidget window;
    window.resize(574, 300);
    CodeView view(kTwipsPerPixel, 795, &window);
    view.LayOut(8610, 4500);
    view.SetImageLimit(1000);
    Engine engine;
    CodeViewWindow mainWindow(view);
    Application app(engine.platform, mainWindow);
    app.conversion.generatedCode = SampleCode();
    CodePages pages;
    int repaints = 0;
    view.SetRepaintHandler([&] {
      ++repaints;
      view.Area().Cls();
      ShowFirstCodePage(app, pages);
    });
    ShowCodeView(app, pages);
    QVERIFY(!view.KeepsDrawing());
    QCOMPARE(engine.dialogs.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(engine.dialogs.Messages()[0].text),
             QString("Due to lack of memory in this system,\n\rQuorva is unable to display the "
                     "code.\n\r\n\rYou can copy it to the Windows Clipboard."));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(repaints >= 1);
    const int exposed = repaints;
    // Drawing by the program shows without a redrawing...
    ShowNextCodePage(app, pages);
    QCoreApplication::processEvents();
    QCOMPARE(repaints, exposed);
    QCOMPARE(pages.shown.size(), std::size_t{2});
    // ...while a repaint the system asks for brings the first page back.
    view.Canvas()->repaint();
    QCOMPARE(repaints, exposed + 1);
    QCOMPARE(pages.shown, std::vector<std::size_t>{0});
    SaveScreenshot(window, "codeview_without_memory");
  }

  void cancelWindowLayoutAndCancel() {
    Engine engine;
    testing::TempDir dir;
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(QString::fromStdString(dir.Path() + "c.pdf"));
    QtPrinter printer(qprinter);
    QWidget owner;
    owner.show();
    CnclPrnt window(kTwipsPerPixel, &owner);
    PrintCancel cancel(printer, engine.dialogs, window);
    QCOMPARE(window.windowTitle(), QString("Quorva"));
    QCOMPARE(window.size(), QSize(140, 79));
    QCOMPARE(window.pos(), QPoint(71, 90));
    auto* label = window.findChild<QLabel*>("Label1");
    auto* button = window.findChild<QPushButton*>("cmdCancelPrint");
    QVERIFY(label && button);
    QCOMPARE(label->text(), QString("Printing..."));
    QCOMPARE(label->pos(), QPoint(46, 16));
    QCOMPARE(button->text(), QString("Cancel"));
    QCOMPARE(button->geometry(), QRect((140 - 69) / 2, 42, 69, 23));
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    window.Show(cancel);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SaveScreenshot(window, "cnclprnt");
    owner.setEnabled(false);
    QVERIFY2(button->isEnabled(), "Cancel works while the main window is disabled");
    printer.Print("started");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(cancel.CheckCancelled());
    QVERIFY(window.isHidden());
    QCOMPARE(engine.dialogs.Messages().back().text, std::string("Print job cancelled"));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(dir.Path() + "c.pdf")));
    // Activating the window again clears the flag.
    window.Show(cancel);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!cancel.CheckCancelled());
  }

  void pdfPrinterAsksForCopiesThenForTheFile() {
    testing::TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    NoHelp help;
    QtPrintDialog dialog(printer, help);
    PrintDialogRequest request;
    request.title = "Quorva Printer Setup";
    request.documentFile = dir.Path() + "Form1.pdf";
    QString copiesTitle, proposed;
    QTimer::singleShot(0, [&] {
      auto* copies = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(copies);
      copiesTitle = copies->windowTitle();
      copies->setIntValue(3);
      copies->accept();
      QTimer::singleShot(0, [&] {
        auto* file = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(file);
        proposed = file->selectedFiles().value(0);
        file->selectFile(QString::fromStdString(dir.Path() + "chosen.pdf"));
        QMetaObject::invokeMethod(file, "accept");
      });
    });
    QCOMPARE(dialog.ShowPrint(request), std::optional<int>(1));
    QCOMPARE(copiesTitle, QString("Quorva Printer Setup"));
    QCOMPARE(proposed, QString::fromStdString(dir.Path() + "Form1.pdf"));
    QCOMPARE(printer.outputFileName(), QString::fromStdString(dir.Path() + "chosen.pdf"));
    QCOMPARE(printer.copyCount(), 3);

    QTimer::singleShot(0, [] {
      if (QWidget* copies = QApplication::activeModalWidget())
        qobject_cast<QDialog*>(copies)->reject();
    });
    QCOMPARE(dialog.ShowPrint(request), std::optional<int>());
  }

  // The PDF's file may not be one of the project's: refused with a message, it is asked for
  // again. Both dialogs have their Help button.
  void pdfPrinterRefusesTheProjectsOwnFiles() {
    testing::TempDir dir;
    const std::string form = dir.Write("MAIN.FRM", "VERSION 2.00\r\n");
    Engine engine;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    NoHelp help;
    QtPrintDialog dialog(printer, help, nullptr, &engine.dialogs,
                         [&](const std::string& path) -> std::optional<std::string> {
                           if (path == form)
                             return form;
                           return std::nullopt;
                         });
    PrintDialogRequest request;
    request.showHelp = true;
    request.documentFile = dir.Path() + "MAIN.pdf";
    QStringList helpButtons;
    const auto helpIn = [&](QWidget* shown) {
      auto* box = shown->findChild<QDialogButtonBox*>();
      helpButtons << QString::number(box != nullptr && box->button(QDialogButtonBox::Help));
    };
    QStringList offered;
    ModalScript modals;
    modals.Then([&](QWidget* copies) {
      helpIn(copies);
      qobject_cast<QDialog*>(copies)->accept();
    });
    const auto choose = [&](const std::string& file) {
      return [&, file](QWidget* shown) {
        auto* chooser = qobject_cast<QFileDialog*>(shown);
        helpIn(chooser);
        offered << chooser->selectedFiles().value(0);
        chooser->selectFile(QString::fromStdString(file));
        QMetaObject::invokeMethod(chooser, "accept");
      };
    };
    modals.Then(choose(form));          // the form itself: refused
    modals.Then([](QWidget* replace) {  // the file dialog's question before replacing it
      auto* question = qobject_cast<QMessageBox*>(replace);
      QVERIFY(question != nullptr);
      question->button(QMessageBox::Yes)->click();
    });
    modals.Then(choose(dir.Path() + "code.pdf"));
    QCOMPARE(dialog.ShowPrint(request), std::optional<int>(1));
    QCOMPARE(printer.outputFileName(), QString::fromStdString(dir.Path() + "code.pdf"));
    QCOMPARE(engine.dialogs.Messages().size(), std::size_t{1});
    QCOMPARE(engine.dialogs.Messages().front().text, PdfOverProjectFileMessage(form));
    QCOMPARE(offered, (QStringList{QString::fromStdString(dir.Path() + "MAIN.pdf"),
                                   QString::fromStdString(dir.Path() + "MAIN.pdf")}));
    QCOMPARE(helpButtons, (QStringList{"1", "1", "1"}));
    QCOMPARE(testing::TempDir::ReadPath(form), std::string("VERSION 2.00\r\n"));
    QVERIFY(modals.Unexpected().empty());
  }

  // A system printer's dialog: all pages only (no range, no page set), a Help button.
  void systemPrintDialogOffersNoPageChoice() {
    QPrinter printer(QPrinter::HighResolution);
    int helpCalls = 0;
    struct CountingHelp : NoHelp {
      int* calls;
      explicit CountingHelp(int* c) : calls(c) {}
      void ShowKeyword(std::string_view) override { ++*calls; }
    } help(&helpCalls);
    PrintDialogRequest request;
    request.allPages = true;
    request.noSelection = true;
    request.showHelp = true;
    request.helpKeyword = "File";
    QPrintDialog dialog(&printer);
    SetUpSystemPrintDialog(dialog, request, help);
    for (const char* name : {"pageSetCombo", "pagesLineEdit", "printRange", "printSelection"}) {
      auto* choice = dialog.findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(choice == nullptr || !choice->isEnabled(), name);
    }
    QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(box != nullptr && box->button(QDialogButtonBox::Help) != nullptr);
    box->button(QDialogButtonBox::Help)->click();
    QCOMPARE(helpCalls, 1);
  }

  // The sample project converted and printed to a PDF file through Qt's printing.
  void sampleProjectPrintsToPdf() {
    Engine engine;
    const std::filesystem::path sample =
        std::filesystem::path(QUORVA_SOURCE_DIR) / "examples/sample";
    std::filesystem::copy(sample, engine.dir.Path() + "sample");
    const std::string project = engine.dir.Path() + "sample/SAMPLE.MAK";
    Application& app = engine.app;
    app.settings.headerFont = "DejaVu Sans";
    app.settings.codeFont = "DejaVu Serif";
    app.settings.watermarkFont = "DejaVu Sans";
    ChooseEverything choose(app, project);
    SelectionLists lists;
    QVERIFY(PickProject(app, choose, lists));
    QVERIFY(PickForm(app, choose, lists));
    QVERIFY(PickControls(app, choose, lists));
    engine.dialogs.QueueAnswer(Answer::No);
    ExecuteConversion(app);
    QVERIFY(app.conversion.generatedCode.size() > 100);

    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setPageSize(QPageSize(QPageSize::A4));
    const std::string pdf = engine.dir.Path() + "sample.pdf";
    FileChoice dialog(qprinter, pdf);
    CnclPrnt cancelWindow(kTwipsPerPixel);
    bool cancelShown = false;
    engine.dialogs.beforeEvents = [&] { cancelShown = cancelShown || cancelWindow.isVisible(); };
    {
      QtPrinter printer(qprinter);
      PrintGeneratedCode(app, printer, dialog, cancelWindow);
    }
    QVERIFY(cancelShown);
    QVERIFY(cancelWindow.isHidden());
    QVERIFY2(engine.dialogs.Messages().size() <= 2, "no printing failure");
    for (const RecordedMessage& message : engine.dialogs.Messages())
      QVERIFY(message.text.find("Unable to print") == std::string::npos);

    const std::string raw = testing::PdfText(pdf);
    // Lines too long for the page go on after a continuation mark: read without the marks,
    // every line is there whole, in order.
    QVERIFY2(raw.find("\xC2\xBB") != std::string::npos, "a long line was wrapped");
    std::string text = WithoutSpace(raw);
    for (std::size_t mark; (mark = text.find("\xC2\xBB")) != std::string::npos;)
      text.erase(mark, 2);
    QVERIFY2(!text.empty(), "pdftotext reads the file");
    QVERIFY(raw.find("Quorva Replacement Code - MAIN.FRM Page 1\n") != std::string::npos);
    QVERIFY(raw.find(app.project.projectDir + "MAIN.FRM Page 1\n") != std::string::npos);
    QVERIFY(raw.find("Replacement code for the following control(s): ") != std::string::npos);
    std::size_t at = 0;
    int lines = 0;
    for (const std::string& line : SplitTextAtLineBreaks(app.conversion.generatedCode)) {
      const std::string wanted = WithoutSpace(line);
      if (wanted.empty())
        continue;
      const std::size_t found = text.find(wanted, at);
      QVERIFY2(found != std::string::npos, ("code line in order: " + line).c_str());
      at = found + 1;
      ++lines;
    }
    QVERIFY(lines > 20);
    const int pages = testing::PdfPages(pdf);
    QVERIFY(pages >= 1);
    const std::string prefix = std::string(QUORVA_SCREENSHOT_DIR) + "/print_sample";
    QDir().mkpath(QUORVA_SCREENSHOT_DIR);
    QVERIFY(testing::PdfToPng(pdf, prefix, 60));
    QVERIFY(QFileInfo::exists(QString::fromStdString(prefix + "-1.png")));
  }

  // The print command as the window runs it, on the PDF printer: two copies in one file.
  void printCommandWritesTheCopiesToTheChosenFile() {
    Engine engine;
    Application& app = engine.app;
    app.project.formFile = "FORM1.FRM";
    app.conversion.selectedControls = {"Label Label1"};
    app.conversion.generatedCode = SampleCode();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = engine.dir.Path() + "two.pdf";
    QTimer::singleShot(0, [&] {
      auto* copies = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(copies);
      copies->setIntValue(2);
      copies->accept();
      QTimer::singleShot(0, [&] {
        auto* file = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(file);
        file->selectFile(QString::fromStdString(pdf));
        QMetaObject::invokeMethod(file, "accept");
      });
    });
    PrintCodeCommand(app, printer, nullptr);
    const int pages = testing::PdfPages(pdf);
    QVERIFY(pages >= 4);
    QCOMPARE(pages % 2, 0);
    const std::string text = testing::PdfText(pdf);
    const std::string title = "Quorva Replacement Code - FORM1.FRM Page ";
    // Each copy starts again at page 1.
    std::size_t firstCopies = 0;
    for (std::size_t at = text.find(title + "1\n"); at != std::string::npos;
         at = text.find(title + "1\n", at + 1))
      ++firstCopies;
    QCOMPARE(firstCopies, std::size_t{2});
  }

  // Cancel pressed in the real window while the sample prints: nothing is left of the file.
  void cancellingARealPrintJob() {
    Engine engine;
    Application& app = engine.app;
    app.project.formFile = "FORM1.FRM";
    app.conversion.selectedControls = {"Label Label1", "Label Label2", "Line Line1"};
    app.conversion.generatedCode = SampleCode();
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = engine.dir.Path() + "cancelled.pdf";
    FileChoice dialog(qprinter, pdf);
    CnclPrnt cancelWindow(kTwipsPerPixel);
    bool clicked = false;
    engine.dialogs.beforeEvents = [&] {
      if (!clicked && cancelWindow.isVisible()) {
        clicked = true;
        auto* button = cancelWindow.findChild<QPushButton*>("cmdCancelPrint");
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
      }
    };
    QtPrinter printer(qprinter);
    PrintGeneratedCode(app, printer, dialog, cancelWindow);
    QVERIFY(clicked);
    QCOMPARE(engine.dialogs.Messages().back().text, std::string("Print job cancelled"));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(pdf)));
  }
};

}  // namespace quorva

QTEST_MAIN(quorva::CodeViewTest)
#include "codeview_test.moc"
