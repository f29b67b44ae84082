// Times printing 50 pages of generated code to a PDF file through Qt's printing, and drawing
// one page of code in the code view's canvas.
#include <QGuiApplication>
#include <QPrinter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "basic/text.h"
#include "conversion/application.h"
#include "output/code_pages.h"
#include "output/print_code.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "qtplatform/qt_canvas_surface.h"
#include "qtplatform/qt_printer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Paint code as the generators write it: blocks of statements, many with a comment.
std::string GeneratedCode(int lines) {
  std::string code = "Sub QUORVA_PAINT ()" + std::string(quorva::LB);
  for (int i = 0; i < lines; ++i) {
    switch (i % 4) {
      case 0:
        code += "\t'This code replaces Label" + std::to_string(i);
        break;
      case 1:
        code += "\tForm1.CurrentX = " + std::to_string(i * 15) + " 'put caption at left of label";
        break;
      case 2:
        code += "\tForm1.CurrentY = " + std::to_string(i * 15);
        break;
      default:
        code += "\tForm1.Print \"Caption number " + std::to_string(i) + "\" 'display caption";
    }
    code += quorva::LB;
  }
  return code + "End Sub" + std::string(quorva::LB);
}

// A printer that counts its pages.
class CountingPrinter : public quorva::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  int pages = 1;

 protected:
  void StartNextPage() override {
    ++pages;
    QtPrinter::StartNextPage();
  }
};

struct FileDialog : quorva::PrintDialog {
  std::optional<int> ShowPrint(const quorva::PrintDialogRequest&) override { return 1; }
};

struct NoCancelWindow : quorva::CancelPrintWindow {
  void Show(quorva::PrintCancel&) override {}
  void Close() override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication qapp(argc, argv);
  using namespace quorva;

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("quorva-print-bench-" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::create_directories(dir);
  ScriptedDialogs dialogs(true);
  DiskFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app(platform, window);
  app.project.projectDir = dir.string() + "/";
  app.project.formFile = "FORM1.FRM";
  app.settings.headerFont = "DejaVu Sans";
  app.settings.codeFont = "DejaVu Serif";
  app.settings.watermarkFont = "DejaVu Sans";
  app.conversion.selectedControls = {"Label Label1", "Line Line1", "Shape Shape1"};
  app.conversion.generatedCode = GeneratedCode(3540);

  std::vector<double> printTimes;
  int pages = 0;
  std::uintmax_t bytes = 0;
  for (int run = 0; run < 5; ++run) {
    QPrinter qprinter(QPrinter::HighResolution);
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setPageSize(QPageSize(QPageSize::A4));
    const std::string pdf = (dir / "bench.pdf").string();
    qprinter.setOutputFileName(QString::fromStdString(pdf));
    FileDialog dialog;
    NoCancelWindow cancelWindow;
    CountingPrinter printer(qprinter);
    const Clock::time_point start = Clock::now();
    PrintGeneratedCode(app, printer, dialog, cancelWindow);
    printTimes.push_back(Milliseconds(Clock::now() - start));
    pages = printer.pages;
    bytes = std::filesystem::file_size(pdf);
  }

  QtCanvasSurface canvas(QSize(1133, 2144), 15, kWindowBackground, QPalette());
  std::string error;
  canvas.KeepDrawing(error);
  std::vector<double> pageTimes;
  std::size_t pageEnd = 0;
  for (int run = 0; run < 20; ++run) {
    canvas.Cls();
    const Clock::time_point start = Clock::now();
    pageEnd = DrawCodePage(canvas, app.conversion.generatedCode);
    pageTimes.push_back(Milliseconds(Clock::now() - start));
  }

  std::sort(printTimes.begin(), printTimes.end());
  std::sort(pageTimes.begin(), pageTimes.end());
  std::printf("printing %zu lines of code to PDF: %d pages, %ju bytes\n",
              SplitTextAtLineBreaks(app.conversion.generatedCode).size(), pages, bytes);
  std::printf("  best %.1f ms, median %.1f ms of %zu runs (target: 50 pages within 1000 ms)\n",
              printTimes.front(), printTimes[printTimes.size() / 2], printTimes.size());
  std::printf("drawing one code page (%zu characters) in the code view's canvas:\n", pageEnd);
  std::printf("  best %.2f ms, median %.2f ms of %zu runs (target: within 10 ms)\n",
              pageTimes.front(), pageTimes[pageTimes.size() / 2], pageTimes.size());
  std::filesystem::remove_all(dir);
  return 0;
}
