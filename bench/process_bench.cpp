// quorva-convert as a user runs it, whole process against whole process, side by side in one
// run, on forms at Visual Basic's control limit with 20,000 to 320,000 code lines: the
// conversion (start, pick the form, convert every control, save the code, end) against `cat` of
// the same form file, and the new project (the same conversion, then the new form and project
// with the caption references rewritten) against `cp -r` of the project's folder. Prints the
// best time of each, their ratio (goal: within 8 times at 20,000 lines) and how each grows with
// the code (goal: linear; at most 2.1 times per doubling for the new project). The same
// controls and code written as a Visual Basic 6 form, in a .vbp project, are converted against
// `cat` of that form too, for the ratio beside the Visual Basic 3 one.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "big_form.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Runs the program with its output thrown away; the wall time in milliseconds, or a negative
// value when it could not run or did not exit with 0.
double TimeProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid)
    return -1;
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// Runs the program once with its standard output thrown away; its exit status (-1 when it did
// not run or exit) and what it wrote on standard error, its lines joined.
std::pair<int, std::string> RunForMessage(const std::vector<std::string>& args,
                                          const fs::path& errors) {
  std::vector<char*> argv;
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return {-1, ""};
  std::string message;
  std::ifstream in(errors);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty())
      message += (message.empty() ? "" : " ") + line;
  }
  return {WEXITSTATUS(status), message};
}

struct Timing {
  int codeLines = 0;
  std::size_t bytes = 0;
  double cat = 1e9;      // best of the runs
  double convert = 1e9;  // best of the runs
  double convertMedian = 0;
  double cp = 1e9;          // best of the runs
  double newProject = 1e9;  // best of the runs
  double newProjectMedian = 0;
  // The same controls and code as a Visual Basic 6 form in a .vbp project.
  double cat6 = 1e9;      // best of the runs
  double convert6 = 1e9;  // best of the runs
};

// Makes the project's folder afresh: the form and a project file that lists it.
void WriteProject(const fs::path& folder, const std::string& form) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "BIG.FRM", std::ios::binary) << form;
  std::ofstream(folder / "BIG.MAK", std::ios::binary) << "BIG.FRM\r\n";
}

// The Visual Basic 6 project's folder afresh: the form and a .vbp project that lists it.
void WriteVisualBasic6Project(const fs::path& folder, const std::string& form) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "BIG.FRM", std::ios::binary) << form;
  std::ofstream(folder / "BIG.vbp", std::ios::binary)
      << quorva::bench::VisualBasic6Project("BIG.FRM");
}

// True when the new project run made its files: the new form, the new project and the API
// declarations module.
bool MadeNewProject(const fs::path& folder) {
  return fs::exists(folder / "BIG0.FRM") && fs::exists(folder / "BIG0.MAK") &&
         fs::exists(folder / "quorvapi.bas");
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The ratio to the plain copy at the first size, and the growth with the code.
void Summary(const char* what, const char* plain, const std::vector<Timing>& timings,
             double Timing::*measured, double Timing::*baseline, double perDoubling) {
  const Timing& first = timings.front();
  const Timing& last = timings.back();
  std::printf("\n%s: ratio to %s at %d code lines: %.1f (goal: within 8)\n", what, plain,
              first.codeLines, first.*measured / first.*baseline);
  std::printf(
      "%s: growth from %d to %d code lines: %.1f times for %.0f times the lines "
      "(goal: linear, at most %.0f)\n",
      what, first.codeLines, last.codeLines, last.*measured / first.*measured,
      static_cast<double>(last.codeLines) / first.codeLines,
      static_cast<double>(last.codeLines) / first.codeLines);
  std::printf("%s: growth per doubling:", what);
  for (std::size_t i = 1; i < timings.size(); ++i)
    std::printf(" %.2f", timings[i].*measured / timings[i - 1].*measured);
  std::printf(" (linear: at most %.1f)\n", perDoubling);
}

}  // namespace

int main() {
  const int runs =
      std::getenv("QUORVA_BENCH_RUNS") ? std::atoi(std::getenv("QUORVA_BENCH_RUNS")) : 15;
  const fs::path dir =
      fs::temp_directory_path() / ("quorva-process-bench-" + std::to_string(::getpid()));
  std::vector<Timing> timings;
  bool failed = false;
  std::string visualBasic6Fault;  // why the Visual Basic 6 form was not timed
  for (const int codeLines : {20000, 40000, 80000, 160000, 320000}) {
    const fs::path project = dir / std::to_string(codeLines);
    const std::string form = quorva::bench::BigForm(codeLines);
    WriteProject(project, form);
    const std::string formPath = (project / "BIG.FRM").string();
    const std::string code = (project / "CODE.TXT").string();
    const std::vector<std::string> cat = {"cat", formPath};
    const std::vector<std::string> convert = {QUORVA_CONVERT_PATH, (project / "BIG.MAK").string(),
                                              "--save-code", code};
    Timing timing{codeLines, form.size()};
    std::vector<double> converts;
    // One run of each first, so that both find the file in the page cache.
    for (int run = -1; run < runs; ++run) {
      fs::remove(code);
      const double catMs = TimeProcess(cat);
      const double convertMs = TimeProcess(convert);
      if (catMs < 0 || convertMs < 0 || !fs::exists(code)) {
        std::fprintf(stderr, "process_bench: a run failed at %d code lines\n", codeLines);
        failed = true;
        break;
      }
      if (run < 0)
        continue;
      timing.cat = std::min(timing.cat, catMs);
      timing.convert = std::min(timing.convert, convertMs);
      converts.push_back(convertMs);
    }
    if (failed)
      break;
    timing.convertMedian = Median(converts);

    // The new project changes the folder it runs in: each run gets a fresh copy, made untimed.
    const fs::path newProjectFolder = dir / (std::to_string(codeLines) + "-new");
    const fs::path copyFolder = dir / (std::to_string(codeLines) + "-copy");
    const std::vector<std::string> cp = {"cp", "-r", project.string(), copyFolder.string()};
    const std::vector<std::string> newProject = {
        QUORVA_CONVERT_PATH, (newProjectFolder / "BIG.MAK").string(), "--new-project"};
    std::vector<double> newProjects;
    for (int run = -1; run < runs; ++run) {
      fs::remove_all(copyFolder);
      WriteProject(newProjectFolder, form);
      const double cpMs = TimeProcess(cp);
      const double newProjectMs = TimeProcess(newProject);
      if (cpMs < 0 || newProjectMs < 0 || !fs::exists(copyFolder / "BIG.FRM") ||
          !MadeNewProject(newProjectFolder)) {
        std::fprintf(stderr, "process_bench: a new project run failed at %d code lines\n",
                     codeLines);
        failed = true;
        break;
      }
      if (run < 0)
        continue;
      timing.cp = std::min(timing.cp, cpMs);
      timing.newProject = std::min(timing.newProject, newProjectMs);
      newProjects.push_back(newProjectMs);
    }
    if (failed)
      break;
    timing.newProjectMedian = Median(newProjects);

    // The Visual Basic 6 form, as long as quorva-convert converts it; why not, once.
    if (visualBasic6Fault.empty()) {
      const fs::path project6 = dir / (std::to_string(codeLines) + "-vb6");
      const std::string form6 = quorva::bench::BigFormVisualBasic6(codeLines);
      WriteVisualBasic6Project(project6, form6);
      const std::string code6 = (project6 / "CODE.TXT").string();
      const std::vector<std::string> cat6 = {"cat", (project6 / "BIG.FRM").string()};
      const std::vector<std::string> convert6 = {
          QUORVA_CONVERT_PATH, (project6 / "BIG.vbp").string(), "--save-code", code6};
      const auto [status, message] = RunForMessage(convert6, dir / "errors.txt");
      if (status != 0 || !fs::exists(code6)) {
        visualBasic6Fault = "quorva-convert BIG.vbp --save-code ended with status " +
                            std::to_string(status) + (message.empty() ? "" : ": " + message);
      }
      for (int run = 0; visualBasic6Fault.empty() && run < runs; ++run) {
        fs::remove(code6);
        const double catMs = TimeProcess(cat6);
        const double convertMs = TimeProcess(convert6);
        if (catMs < 0 || convertMs < 0 || !fs::exists(code6)) {
          visualBasic6Fault = "a run failed at " + std::to_string(codeLines) + " code lines";
          break;
        }
        timing.cat6 = std::min(timing.cat6, catMs);
        timing.convert6 = std::min(timing.convert6, convertMs);
      }
    }
    timings.push_back(timing);
  }
  fs::remove_all(dir);
  if (failed)
    return 1;

  std::printf(
      "quorva-convert (pick, convert, save the code) against cat of the same form file,\n"
      "255 controls, 50 picture boxes; best of %d runs each\n\n",
      runs);
  std::printf("%11s %11s %9s %12s %12s %7s %11s\n", "code lines", "form bytes", "cat ms",
              "convert ms", "median ms", "ratio", "ms/20,000");
  for (const Timing& t : timings) {
    std::printf("%11d %11zu %9.3f %12.3f %12.3f %7.1f %11.3f\n", t.codeLines, t.bytes, t.cat,
                t.convert, t.convertMedian, t.convert / t.cat, t.convert * 20000.0 / t.codeLines);
  }
  Summary("the conversion", "cat", timings, &Timing::convert, &Timing::cat, 2.0);

  std::printf(
      "\nquorva-convert --new-project (pick, convert, the new form and project with the caption\n"
      "references rewritten) against cp -r of the project's folder; best of %d runs each\n\n",
      runs);
  std::printf("%11s %9s %15s %12s %7s %11s\n", "code lines", "cp ms", "new project ms", "median ms",
              "ratio", "ms/20,000");
  for (const Timing& t : timings) {
    std::printf("%11d %9.3f %15.3f %12.3f %7.1f %11.3f\n", t.codeLines, t.cp, t.newProject,
                t.newProjectMedian, t.newProject / t.cp, t.newProject * 20000.0 / t.codeLines);
  }
  Summary("the new project", "cp", timings, &Timing::newProject, &Timing::cp, 2.1);

  std::printf(
      "\nquorva-convert on the same controls and code as a Visual Basic 6 form (VERSION 5.00,\n"
      "VB.Label, Font blocks, attributes) in a .vbp project, against cat of that form\n\n");
  if (!visualBasic6Fault.empty()) {
    std::printf("the Visual Basic 6 form was not timed: %s\n", visualBasic6Fault.c_str());
    return 0;
  }
  std::printf("%11s %9s %12s %7s %17s\n", "code lines", "cat ms", "convert ms", "ratio",
              "Visual Basic 3's");
  for (const Timing& t : timings) {
    std::printf("%11d %9.3f %12.3f %7.1f %17.1f\n", t.codeLines, t.cat6, t.convert6,
                t.convert6 / t.cat6, t.convert / t.cat);
  }
  const Timing& first = timings.front();
  std::printf(
      "\nthe Visual Basic 6 conversion: ratio to cat at %d code lines: %.1f, Visual Basic 3's "
      "%.1f (goal: within the same)\n",
      first.codeLines, first.convert6 / first.cat6, first.convert / first.cat);
  return 0;
}
