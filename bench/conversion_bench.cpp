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

#include "conversion/application.h"
#include "pipeline/execute_conversion.h"
#include "conversion/picking.h"
#include "platform/caching_files.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string Property(int depth, const std::string& name, const std::string& value) {
  std::string line(static_cast<std::size_t>(depth) * 3, ' ');
  line += name;
  line.resize(line.size() + (16 > name.size() ? 16 - name.size() : 1), ' ');
  return line + "=   " + value + "\r\n";
}

void Control(std::string& form, int depth, int n, int box) {
  const std::string pad(static_cast<std::size_t>(depth) * 3, ' ');
  const int top = 60 + (n % 10) * 30;
  switch (n % 4) {
    case 0:
      form += pad + "Begin Label Label" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "Caption", "\"Label " + std::to_string(n) + "\"");
      form += Property(depth + 1, "Height", "255");
      form += Property(depth + 1, "Left", "60");
      form += Property(depth + 1, "TabIndex", std::to_string(n));
      form += Property(depth + 1, "Top", std::to_string(top));
      form += Property(depth + 1, "Width", "900");
      if (n % 8 == 0)
        form += Property(depth + 1, "WordWrap", "-1  'True");
      break;
    case 1:
      form += pad + "Begin Line Line" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "BorderWidth", "2");
      form += Property(depth + 1, "X1", "60");
      form += Property(depth + 1, "X2", "900");
      form += Property(depth + 1, "Y1", std::to_string(top));
      form += Property(depth + 1, "Y2", std::to_string(top));
      break;
    default:
      form += pad + "Begin Shape Shape" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "BackColor", "&H00FFFF00&");
      form += Property(depth + 1, "BackStyle", "1  'Opaque");
      form += Property(depth + 1, "Height", "200");
      form += Property(depth + 1, "Left", "60");
      form += Property(depth + 1, "Shape", std::to_string(n % 6) + "  'Figure");
      form += Property(depth + 1, "Top", std::to_string(top));
      form += Property(depth + 1, "Width", "400");
      break;
  }
  (void)box;
  form += pad + "End\r\n";
}

std::string BigForm() {
  std::string form = "VERSION 2.00\r\nBegin Form Form1 \r\n";
  form += Property(1, "Caption", "\"Big\"");
  form += Property(1, "ClientHeight", "6000");
  form += Property(1, "ScaleHeight", "6000");
  form += Property(1, "ScaleWidth", "9000");
  int n = 0;
  // 50 picture boxes, each holding four controls: 250 controls with the boxes.
  for (int box = 1; box <= 50; ++box) {
    form += "   Begin PictureBox Picture" + std::to_string(box) + " \r\n";
    form += Property(2, "Height", "1200");
    form += Property(2, "Left", std::to_string(box * 10));
    form += Property(2, "ScaleHeight", "1170");
    if (box % 5 == 0)
      form += Property(2, "ScaleMode", "3  'Pixel");
    form += Property(2, "ScaleWidth", "1170");
    form += Property(2, "TabIndex", std::to_string(300 + box));
    form += Property(2, "Top", "120");
    form += Property(2, "Width", "1200");
    for (int i = 0; i < 4; ++i)
      Control(form, 2, ++n, box);
    form += "   End\r\n";
  }
  // Five more on the form itself: 255 in all.
  for (int i = 0; i < 5; ++i)
    Control(form, 1, ++n, 0);
  form += "End\r\nOption Explicit\r\n\r\n";
  for (int line = 0; form.size() < 1 || line < 20000; ++line) {
    if (line % 20 == 0)
      form += "Sub Routine" + std::to_string(line) + " ()\r\n";
    else if (line % 20 == 19)
      form += "End Sub\r\n";
    else
      form += "    Label" + std::to_string(line % 200) + ".Caption = \"Text " +
              std::to_string(line) + "\"\r\n";
  }
  return form;
}

class BenchPicking : public quorva::PickingDialogs {
 public:
  explicit BenchPicking(quorva::Application& app) : app_(app) {}
  std::optional<quorva::ChosenProject> ChooseProject() override { return std::nullopt; }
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
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("quorva-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string form = BigForm();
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
  std::printf("ratio to the plain read:            %8.1f (target within 10)\n", best / bestRead);
  return 0;
}
