// Times picking a form and converting all of its controls on a form at Visual Basic's limit
// of 255 controls (50 picture boxes holding the others) with a 20,000-line code section, and
// compares it with one plain read of the form file.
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

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("quorva-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // QUORVA_BENCH_FORM=6: the same form as Visual Basic 6 writes it, in a Visual Basic 6 project.
  const bool six =
      std::getenv("QUORVA_BENCH_FORM") && std::string(std::getenv("QUORVA_BENCH_FORM")) == "6";
  const std::string form = six ? quorva::bench::VisualBasic6Form(quorva::bench::BigForm(20000))
                               : quorva::bench::BigForm(20000);
  {
    std::ofstream(dir / "BIG.FRM", std::ios::binary) << form;
    std::ofstream(dir / "BIG.MAK", std::ios::binary) << "BIG.FRM\r\n";
  }
  int kRuns = std::getenv("QUORVA_BENCH_RUNS") ? std::atoi(std::getenv("QUORVA_BENCH_RUNS")) : 20;
  double best = 1e9;
  double bestRead = 1e9;
  std::size_t controls = 0;
  std::size_t codeLength = 0;
  for (int run = 0; run < kRuns; ++run) {
    quorva::DiskFiles disk;
    // The yardstick: one plain read of the form file into its lines.
    const auto readStart = Clock::now();
    const auto contents = quorva::OpenForInput(disk, (dir / "BIG.FRM").string());
    bestRead = std::min(bestRead, Milliseconds(Clock::now() - readStart));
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
    if (six)
      app.project.version = &quorva::VisualBasic6();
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
    best = std::min(best, Milliseconds((picked - start) + (done - chosen)));
    controls = app.conversion.selectedControls.size();
    codeLength = app.conversion.generatedCode.size();
    quorva::DeleteTempFiles(app);
    (void)contents;
  }
  fs::remove_all(dir);
  std::printf("form: %zu bytes, %zu controls converted, %zu characters of code\n", form.size(),
              controls, codeLength);
  std::printf("plain read of the form file (lines): %8.3f ms\n", bestRead);
  std::printf("PickForm + ExecuteConversion:       %8.3f ms (best of %d; target under 50 ms)\n",
              best, kRuns);
  std::printf("ratio to the plain read:            %8.1f (the whole process: process_bench)\n",
              best / bestRead);
  return 0;
}
