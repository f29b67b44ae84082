// Times picking a form and converting all of its controls on a form at Visual Basic's limit
// of 255 controls (50 picture boxes holding the others) with a 20,000-line code section, and
// compares it with one plain read of the form file; then the same for the form written as
// Visual Basic 6 writes it, in a Visual Basic 6 project.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "big_form.h"
#include "conversion/application.h"
#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "platform/caching_files.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "versions/visual_basic_version.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

class BenchPicking : public quorva::PickingDialogs {
 public:
  explicit BenchPicking(quorva::Application& app) : app_(app) {}
  std::optional<quorva::ChosenProject> ChooseProject() override { return std::nullopt; }
  std::string ChooseForm(const std::vector<std::string>&) override { return "BIG.FRM"; }
  void ChooseControls(quorva::SelectionLists& lists) override {
    quorva::AddAllToSelection(app_.platform.dialogs, lists);
    quorva::AcceptSelection(app_, lists);
  }

 private:
  quorva::Application& app_;
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Measured {
  double best = 1e9;      // PickForm + ExecuteConversion, best of the runs
  double bestRead = 1e9;  // one plain read of the form file into its lines
  std::size_t controls = 0;
  std::size_t codeLength = 0;
};

Measured Measure(const fs::path& dir, const std::string& form,
                 const quorva::VisualBasicVersion& version, int runs) {
  {
    std::ofstream(dir / "BIG.FRM", std::ios::binary) << form;
    std::ofstream(dir / "BIG.MAK", std::ios::binary) << "BIG.FRM\r\n";
  }
  Measured m;
  for (int run = 0; run < runs; ++run) {
    quorva::DiskFiles disk;
    // The yardstick: one plain read of the form file into its lines.
    const auto readStart = Clock::now();
    const auto contents = quorva::OpenForInput(disk, (dir / "BIG.FRM").string());
    m.bestRead = std::min(m.bestRead, Milliseconds(Clock::now() - readStart));
    // The files as the front ends give them to the engine.
    quorva::CachingFiles files(disk);

    quorva::ScriptedDialogs dialogs(true);
    quorva::DriveTable drives;
    quorva::ApplicationExit programExit;
    quorva::Platform platform{dialogs, files, drives, programExit};
    quorva::NoMainWindow window;
    quorva::Application app(platform, window);
    programExit.Attach(app);
    app.project.projectDir = dir.string() + "/";
    app.project.projectPath = (dir / "BIG.MAK").string();
    app.project.projectFile = "BIG.MAK";
    app.project.version = &version;
    app.conversion.formList = {"BIG.FRM"};
    quorva::SelectionLists lists;
    BenchPicking picking(app);

    const auto start = Clock::now();
    quorva::PickForm(app, picking, lists);
    const auto picked = Clock::now();
    quorva::PickControls(app, picking, lists);
    const auto chosen = Clock::now();
    quorva::ExecuteConversion(app);
    const auto done = Clock::now();
    m.best = std::min(m.best, Milliseconds((picked - start) + (done - chosen)));
    m.controls = app.conversion.selectedControls.size();
    m.codeLength = app.conversion.generatedCode.size();
    quorva::DeleteTempFiles(app);
    (void)contents;
  }
  return m;
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("quorva-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  int kRuns = std::getenv("QUORVA_BENCH_RUNS") ? std::atoi(std::getenv("QUORVA_BENCH_RUNS")) : 20;
  const std::string form = quorva::bench::BigForm(20000);
  const Measured three = Measure(dir, form, quorva::VisualBasic3(), kRuns);
  const std::string form6 = quorva::bench::BigFormVisualBasic6(20000);
  const Measured six = Measure(dir, form6, quorva::VisualBasic6(), kRuns);
  fs::remove_all(dir);
  std::printf("form: %zu bytes, %zu controls converted, %zu characters of code\n", form.size(),
              three.controls, three.codeLength);
  std::printf("plain read of the form file (lines): %8.3f ms\n", three.bestRead);
  std::printf("PickForm + ExecuteConversion:       %8.3f ms (best of %d; target under 50 ms)\n",
              three.best, kRuns);
  std::printf("ratio to the plain read:            %8.1f (the whole process: process_bench)\n",
              three.best / three.bestRead);
  std::printf(
      "\nthe same as a Visual Basic 6 form: %zu bytes, %zu controls converted, %zu "
      "characters of code\n",
      form6.size(), six.controls, six.codeLength);
  std::printf("plain read of the form file (lines): %8.3f ms\n", six.bestRead);
  std::printf("PickForm + ExecuteConversion:       %8.3f ms (best of %d)\n", six.best, kRuns);
  std::printf("ratio to the plain read:            %8.1f (Visual Basic 3's: %.1f)\n",
              six.best / six.bestRead, three.best / three.bestRead);
  return 0;
}
