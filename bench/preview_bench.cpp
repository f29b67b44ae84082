// Times the preview of a form at Visual Basic's limit of 255 controls: reading the
// conversion's code, interpreting it, drawing both pictures and comparing them. Then, whole
// process against whole process, quorva-convert with and without --preview against cat of
// the same form: a conversion without a preview must not pay for the drawing.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "big_form.h"
#include "conversion/application.h"
#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "platform/caching_files.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "preview/conversion_preview.h"
#include "previewqt/qt_canvas.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

class BenchPicking : public quorva::PickingDialogs {
 public:
  BenchPicking(quorva::Application& app, std::string project)
      : app_(app), project_(std::move(project)) {}
  std::optional<quorva::ChosenProject> ChooseProject() override {
    return quorva::ChosenProject{project_, "BIG.MAK"};
  }
  std::string ChooseForm(const std::vector<std::string>&) override { return "BIG.FRM"; }
  void ChooseControls(quorva::SelectionLists& lists) override {
    while (!lists.available.empty()) {
      lists.availableCurrent = 0;
      quorva::AddToSelection(app_.platform.dialogs, lists);
    }
    quorva::AcceptSelection(app_, lists);
  }

 private:
  quorva::Application& app_;
  std::string project_;
};

// The best wall time of a shell command over some runs, in milliseconds; -1 when it fails.
double BestRun(const std::string& command, int runs) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0)
      return -1;
    best = std::min(best, Milliseconds(Clock::now() - start));
  }
  return best;
}

// One conversion of some of the form's entries (every chunks-th from first on), in an
// application of its own that keeps its temporary files until it is destroyed.
struct Conversion {
  quorva::DiskFiles disk;
  quorva::CachingFiles files{disk};
  quorva::ScriptedDialogs dialogs{true};
  quorva::DriveTable drives;
  quorva::ApplicationExit programExit;
  quorva::Platform platform{dialogs, files, drives, programExit};
  quorva::NoMainWindow window;
  quorva::Application app{platform, window};

  Conversion(const fs::path& dir, std::size_t first, std::size_t chunks) {
    programExit.Attach(app);
    quorva::SelectionLists lists;
    BenchPicking picking(app, (dir / "BIG.MAK").string());
    quorva::PickProject(app, picking, lists);
    quorva::PickForm(app, picking, lists);
    quorva::PickControls(app, picking, lists);
    std::vector<std::string> chosen;
    for (std::size_t i = first; i < app.conversion.selectedControls.size(); i += chunks)
      chosen.push_back(app.conversion.selectedControls[i]);
    app.conversion.selectedControls = chosen;
    quorva::ExecuteConversion(app);
  }
  ~Conversion() { quorva::DeleteTempFiles(app); }
};

void Rename(quorva::Lines& lines, const std::string& from, const std::string& to) {
  for (std::string& line : lines) {
    if (line == from)
      line = to;
  }
}

// The code of all 255 controls at once: the conversion stops at 55,000 characters of code,
// so the controls are converted in three parts whose routines are renamed and put together,
// as one form holding all their code would run it.
quorva::preview::PreviewInput AllControls(std::vector<std::unique_ptr<Conversion>>& parts) {
  quorva::preview::PreviewInput all;
  quorva::Lines paint = {"Sub Form_Paint ()"};
  for (std::size_t p = 0; p < parts.size(); ++p) {
    quorva::preview::PreviewInput input =
        quorva::preview::ConversionPreviewInput(parts[p]->app, {});
    const std::string n = std::to_string(p);
    if (p == 0) {
      all = input;
      all.code.clear();
    } else {
      all.selectedEntries.insert(all.selectedEntries.end(), input.selectedEntries.begin(),
                                 input.selectedEntries.end());
    }
    for (quorva::preview::CodeSource& source : input.code) {
      if (source.name == "Form_Paint" || (p > 0 && source.name == "quorvapi.bas"))
        continue;
      if (source.name == "the generated code") {
        Rename(source.lines, "Sub QUORVA_PAINT", "Sub QUORVA_PAINT_" + n);
        if (p > 0) {  // the support routines once
          const auto end = std::find(source.lines.begin(), source.lines.end(), "End Sub");
          source.lines.erase(end + 1, source.lines.end());
        }
      }
      Rename(source.lines, "Sub ThreeD_Paint", "Sub ThreeD_Paint_" + n);
      all.code.push_back(std::move(source));
    }
    paint.push_back("\tCall QUORVA_PAINT_" + n);
    if (parts[p]->app.conversion.threeDGenerated)
      paint.push_back("\tCall ThreeD_Paint_" + n);
  }
  paint.push_back("End Sub");
  all.code.push_back({"Form_Paint", paint});
  return all;
}

bool LinksQt(const std::string& program) {
  const std::string command = "ldd '" + program + "' | grep -q libQt6";
  return std::system(command.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  QGuiApplication qt(argc, argv);
  const fs::path dir =
      fs::temp_directory_path() / ("quorva-preview-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string form = quorva::bench::BigForm(20000);
  std::ofstream(dir / "BIG.FRM", std::ios::binary) << form;
  std::ofstream(dir / "BIG.MAK", std::ios::binary) << "BIG.FRM\r\n";
  const int runs =
      std::getenv("QUORVA_BENCH_RUNS") ? std::atoi(std::getenv("QUORVA_BENCH_RUNS")) : 20;

  // One conversion, previewed again and again.
  quorva::DiskFiles disk;
  quorva::CachingFiles files(disk);
  quorva::ScriptedDialogs dialogs(true);
  quorva::DriveTable drives;
  quorva::ApplicationExit programExit;
  quorva::Platform platform{dialogs, files, drives, programExit};
  quorva::NoMainWindow window;
  quorva::Application app(platform, window);
  programExit.Attach(app);
  quorva::SelectionLists lists;
  BenchPicking picking(app, (dir / "BIG.MAK").string());
  quorva::PickProject(app, picking, lists);
  quorva::PickForm(app, picking, lists);
  quorva::PickControls(app, picking, lists);
  quorva::ExecuteConversion(app);

  quorva::previewqt::QtCanvasFactory canvases;
  double best = 1e9;
  quorva::preview::ConversionPreview preview;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    preview = quorva::preview::PreviewConversion(app, canvases);
    best = std::min(best, Milliseconds(Clock::now() - start));
  }
  if (!preview.pictures) {
    std::printf("the preview failed: %s\n", preview.error.c_str());
    return 1;
  }
  std::printf(
      "form: %zu controls converted (the conversion stops at 55,000 characters of "
      "code), %zu characters of code, %dx%d pixels\n",
      app.conversion.selectedControls.size(), app.conversion.generatedCode.size(),
      preview.pictures->controls.width, preview.pictures->controls.height);
  std::printf(
      "preview (read, interpret, draw both, compare): %8.3f ms (best of %d; target "
      "within 100 ms)\n",
      best, runs);
  std::printf("pixel difference: %.2f%%\n", preview.pictures->difference.share * 100);
  quorva::DeleteTempFiles(app);

  std::vector<std::unique_ptr<Conversion>> parts;
  for (std::size_t p = 0; p < 3; ++p)
    parts.push_back(std::make_unique<Conversion>(dir, p, 3));
  const quorva::preview::PreviewInput all = AllControls(parts);
  double bestAll = 1e9;
  quorva::preview::PreviewPictures pictures;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    pictures = quorva::preview::MakePreview(all, canvases);
    bestAll = std::min(bestAll, Milliseconds(Clock::now() - start));
  }
  std::size_t lines = 0;
  for (const auto& source : all.code)
    lines += source.lines.size();
  std::printf(
      "all %zu convertible controls at once (%zu lines of code): %8.3f ms (best of %d; target "
      "within 100 ms), pixel difference %.2f%%\n",
      all.selectedEntries.size(), lines, bestAll, runs, pictures.difference.share * 100);
  const std::vector<quorva::preview::ControlFigure> worst =
      quorva::preview::WorstControls(pictures.figures, 1, 1);
  if (!worst.empty())
    std::printf("the control that differs most: %s\n", FigureLine(worst.front()).c_str());
  parts.clear();

  // Whole processes.
  const std::string convert = std::string("'") + QUORVA_CONVERT_PATH + "' '" +
                              (dir / "BIG.MAK").string() + "' --save-code '" +
                              (dir / "OUT.TXT").string() + "' >/dev/null 2>&1";
  const std::string withPreview = std::string("'") + QUORVA_CONVERT_PATH + "' '" +
                                  (dir / "BIG.MAK").string() + "' --save-code '" +
                                  (dir / "OUT.TXT").string() + "' --preview '" +
                                  (dir / "BIG.PNG").string() + "' >/dev/null 2>&1";
  const std::string cat = "cat '" + (dir / "BIG.FRM").string() + "' >/dev/null";
  const int processRuns = std::max(1, runs / 2);
  const double catTime = BestRun(cat, processRuns);
  const double convertTime = BestRun(convert, processRuns);
  const double previewTime = BestRun(withPreview, processRuns);
  std::printf("cat of the form:                     %8.3f ms\n", catTime);
  std::printf("quorva-convert without --preview:    %8.3f ms (%.1f times cat)\n", convertTime,
              convertTime / catTime);
  std::printf("quorva-convert with --preview:       %8.3f ms (%.1f times cat)\n", previewTime,
              previewTime / catTime);
  std::printf("quorva-convert links Qt:             %s\n",
              LinksQt(QUORVA_CONVERT_PATH) ? "yes (it must not)" : "no");
  fs::remove_all(dir);
  return 0;
}
