// The new form and project after a conversion: the files it creates, the project lines it
// writes, its messages, and the original project left as it was whatever happens.
#include "rewrite/new_project.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "basic/text.h"
#include "codegen/support_routines.h"
#include "conversion/picking.h"
#include "pipeline/execute_conversion.h"
#include "platform/disk_files.h"
#include "platform/run_program.h"
#include "platform/scripted_dialogs.h"
#include "platform/visual_basic_paths.h"
#include "platform/wine_short_path_names.h"
#include "support/conversion_fixture.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::FormText;
using testing::TempDir;
using Names = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

// Disk files that refuse one chosen operation on files of a chosen name.
class FailingFiles : public DiskFiles {
 public:
  enum class Op { None, Copy, Open, Rename };
  void Fail(Op op, const std::string& name) {
    op_ = op;
    name_ = UCase(name);
  }

  FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                     WriteMode mode) override {
    if (Fails(Op::Open, path))
      return {nullptr, FileError::PermissionDenied};
    return DiskFiles::OpenOutput(path, mode);
  }
  FileError CopyFile(const std::string& from, const std::string& to) override {
    return Fails(Op::Copy, to) ? FileError::PermissionDenied : DiskFiles::CopyFile(from, to);
  }
  FileError RenameFile(const std::string& from, const std::string& to) override {
    return Fails(Op::Rename, to) ? FileError::PermissionDenied : DiskFiles::RenameFile(from, to);
  }

 private:
  bool Fails(Op op, const std::string& path) const {
    return op == op_ && UCase(fs::path(Trim(path)).filename().string()) == name_;
  }
  Op op_ = Op::None;
  std::string name_;
};

struct RecordingHelp : Help {
  void ShowContents() override { keywords.push_back("(contents)"); }
  void ShowKeyword(std::string_view keyword) override { keywords.emplace_back(keyword); }
  Names keywords;
};

// The picking dialogs answered with the project's FORM1.MAK, its FORM1.FRM and every control.
struct AllControls : PickingDialogs {
  explicit AllControls(Application& app, std::string projectDir)
      : app(app), projectDir(std::move(projectDir)) {}
  std::optional<ChosenProject> ChooseProject() override {
    return ChosenProject{projectDir + "FORM1.MAK", "FORM1.MAK"};
  }
  std::string ChooseForm(const std::vector<std::string>&) override { return "FORM1.FRM"; }
  void ChooseControls(SelectionLists& lists) override {
    while (!lists.available.empty()) {
      lists.availableCurrent = 0;
      AddToSelection(app.platform.dialogs, lists);
    }
    AcceptSelection(app, lists);
  }
  Application& app;
  std::string projectDir;
};

// The form is not named Form1: its work copy (named after the form) would take FORM10.FRM.
const std::string kForm = FormText({
    "VERSION 2.00",
    "Begin Form Main ",
    "   Caption         =   \"Main\"",
    "   Begin Label Label1 ",
    "      Caption         =   \"Hello\"",
    "      Height          =   255",
    "      Left            =   120",
    "      TabIndex        =   0",
    "      Top             =   240",
    "      Width           =   1200",
    "   End",
    "End",
    "Sub Form_Click ()",
    "   Label1.Caption = \"Clicked\"",
    "End Sub",
});

const std::string kProject = "FORM1.FRM\r\nMODULE1.BAS\r\nProjWinSize=152,402,248,215\r\n";

enum class Outcome { StoppedEarly, Ended, EndedAfterFailure };

// One run of the program on the project: picks, converts, then creates the new files.
struct ProgramRun {
  explicit ProgramRun(const std::string& projectDir) : projectDir(projectDir) { app.help = &help; }

  Outcome PickConvertAndCreate() {
    AllControls picking(app, projectDir);
    SelectionLists lists;
    EXPECT_TRUE(PickProject(app, picking, lists));
    EXPECT_TRUE(PickForm(app, picking, lists));
    EXPECT_TRUE(PickControls(app, picking, lists));
    dialogs.QueueAnswer(Answer::No);
    ExecuteConversion(app);
    shownBefore = dialogs.Messages().size();
    try {
      EXPECT_FALSE(CreateNewFormAndProject(app));
      return Outcome::StoppedEarly;
    } catch (const ProgramEnd& end) {
      return end.done ? Outcome::Ended : Outcome::EndedAfterFailure;
    }
  }

  // The messages CreateNewFormAndProject showed.
  Names Shown() const {
    Names texts;
    for (std::size_t i = shownBefore; i < dialogs.Messages().size(); ++i)
      texts.push_back(dialogs.Messages()[i].text);
    return texts;
  }

  std::string projectDir;
  ScriptedDialogs dialogs;
  FailingFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app{platform, window};
  RecordingHelp help;
  std::size_t shownBefore = 0;
};

// A project FORM1.MAK with FORM1.FRM and MODULE1.BAS in drive_c/VB/P of a temporary directory.
struct ProjectDir {
  explicit ProjectDir(const std::string& project = kProject) {
    dir.Write("drive_c/VB/P/FORM1.MAK", project);
    dir.Write("drive_c/VB/P/FORM1.FRM", kForm);
    dir.Write("drive_c/VB/P/MODULE1.BAS", "Attribute VB_Name = \"Module1\"\r\n");
    original = Files();
  }

  Snapshot Files() const {
    Snapshot files;
    for (const auto& entry : fs::directory_iterator(path))
      files[entry.path().filename().string()] = TempDir::ReadPath(entry.path().string());
    return files;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& [name, bytes] : Files())
      names.insert(name);
    return names;
  }
  // The original files as they are now, to compare with original.
  Snapshot OriginalsNow() const {
    Snapshot now;
    for (const auto& [name, bytes] : original)
      now[name] = dir.Read("drive_c/VB/P/" + name);
    return now;
  }
  std::string Read(const std::string& name) const { return dir.Read("drive_c/VB/P/" + name); }

  TempDir dir;
  std::string path = dir.Path() + "drive_c/VB/P/";
  Snapshot original;
};

// The DOS path of a native path with no drive mapped: Z: and the path with backslashes.
std::string OnDriveZ(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

// Without a drive table the DOS path is the native one on drive Z:.
std::string NotStartedMessage(const std::string& projectPath) {
  return "For some reason, Quorva was not\n\rable to start Visual Basic for you.\n\r\n\rYou will "
         "have to do this yourself.\n\r\n\r\n\rThe new project: " +
         projectPath + " (" + OnDriveZ(projectPath) +
         " in Visual Basic) is what you need to load.\n\r\n\r";
}

std::string ApiModuleText() {
  TempDir scratch;
  DiskFiles files;
  EXPECT_TRUE(WriteApiDeclarationsModule(files, scratch.Path() + "api.bas"));
  return scratch.Read("api.bas");
}

TEST(CreateNewFormAndProject, NewProjectListsTheApiModuleAndTheNewFormThenEnds) {
  ProjectDir p;
  {
    ProgramRun run(p.path);
    EXPECT_EQ(run.PickConvertAndCreate(), Outcome::Ended);
    EXPECT_EQ(run.Shown(), Names{NotStartedMessage(p.path + "FORM10.MAK")});
    EXPECT_EQ(run.help.keywords, Names{"Common Questions"});
  }
  EXPECT_EQ(p.Read("FORM10.MAK"), "quorvapi.bas\r\n" + OnDriveZ(p.path + "FORM10.FRM") +
                                      "\r\nMODULE1.BAS\r\nProjWinSize=152,402,248,215\r\n");
  EXPECT_EQ(p.Read("quorvapi.bas"), ApiModuleText());
  EXPECT_EQ(p.Names(), (std::set<std::string>{"FORM1.MAK", "FORM1.FRM", "MODULE1.BAS", "FORM10.MAK",
                                              "FORM10.FRM", "quorvapi.bas"}));
  EXPECT_EQ(p.OriginalsNow(), p.original);

  // A second run takes the next free names and lists the module again in its own project.
  {
    ProgramRun run(p.path);
    EXPECT_EQ(run.PickConvertAndCreate(), Outcome::Ended);
    EXPECT_EQ(run.Shown(), Names{NotStartedMessage(p.path + "FORM11.MAK")});
  }
  EXPECT_EQ(p.Read("FORM11.MAK"), "quorvapi.bas\r\n" + OnDriveZ(p.path + "FORM11.FRM") +
                                      "\r\nMODULE1.BAS\r\nProjWinSize=152,402,248,215\r\n");
  EXPECT_EQ(p.Names(),
            (std::set<std::string>{"FORM1.MAK", "FORM1.FRM", "MODULE1.BAS", "FORM10.MAK",
                                   "FORM10.FRM", "FORM11.MAK", "FORM11.FRM", "quorvapi.bas"}));
  EXPECT_EQ(p.OriginalsNow(), p.original);
}

TEST(CreateNewFormAndProject, StartsVisualBasicWithTheProjectOnDriveC) {
  // Opened in drive_c, or through the link dosdevices/c: that Wine makes to it.
  for (const std::string opened : {"drive_c/VB/P/", "dosdevices/c:/VB/P/"}) {
    SCOPED_TRACE(opened);
    ProjectDir p;
    fs::create_directory(p.dir.Path() + "dosdevices");
    fs::create_directory_symlink("../drive_c", p.dir.Path() + "dosdevices/c:");
    const std::string projectDir = p.dir.Path() + opened;
    ProgramRun run(projectDir);
    run.drives.Set('C', p.dir.Path() + "drive_c");
    Names started;
    run.app.startVisualBasic = [&](Application&, const std::string& path) {
      started.push_back(path);
      return true;
    };

    EXPECT_EQ(run.PickConvertAndCreate(), Outcome::Ended);

    EXPECT_EQ(started, Names{projectDir + "FORM10.MAK"});
    EXPECT_EQ(
        p.Read("FORM10.MAK"),
        "quorvapi.bas\r\nC:\\VB\\P\\FORM10.FRM\r\nMODULE1.BAS\r\nProjWinSize=152,402,248,215\r\n");
    // Named as on disk and as Visual Basic names them.
    const std::string& onDisk = projectDir;
    EXPECT_EQ(
        run.Shown(),
        Names{onDisk +
              "FORM10.MAK (C:\\VB\\P\\FORM10.MAK in Visual Basic) is the name of the "
              "new project.\n\r\n\r" +
              onDisk +
              "FORM10.FRM (C:\\VB\\P\\FORM10.FRM in Visual Basic) is the name of the new Form "
              "File.\n\r\n\rVB is already running "
              "with the new project loaded. All you have to do is run it.\n\r\n\r\n\r"
              "Remember, you may have to re-work old code references to controls that have "
              "been converted into code and removed.\n\r\n\r(The help file will open for "
              "quick reference)"});
    EXPECT_EQ(run.help.keywords, Names{"Common Questions"});
  }
}

TEST(CreateNewFormAndProject, KeepsAnExistingApiModuleAndListsItOnce) {
  const struct {
    std::string project;
    std::string expected;  // the new project, "%" standing for the new form's DOS path
  } cases[] = {
      {kProject, "quorvapi.bas\r\n%\r\nMODULE1.BAS\r\nProjWinSize=152,402,248,215\r\n"},
      {"FORM1.FRM\r\nMODULE1.BAS\r\nQUORVAPI.BAS\r\n", "%\r\nMODULE1.BAS\r\nQUORVAPI.BAS\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.project);
    ProjectDir p(c.project);
    p.dir.Write("drive_c/VB/P/QUORVAPI.BAS", "' the user's own\r\n");
    p.original = p.Files();
    ProgramRun run(p.path);

    EXPECT_EQ(run.PickConvertAndCreate(), Outcome::Ended);

    std::string expected = c.expected;
    expected.replace(expected.find('%'), 1, OnDriveZ(p.path + "FORM10.FRM"));
    EXPECT_EQ(p.Read("FORM10.MAK"), expected);
    EXPECT_EQ(p.OriginalsNow(), p.original);
    EXPECT_EQ(p.Names(), (std::set<std::string>{"FORM1.MAK", "FORM1.FRM", "MODULE1.BAS",
                                                "QUORVAPI.BAS", "FORM10.MAK", "FORM10.FRM"}));
  }
}

TEST(CreateNewFormAndProject, FailuresLeaveTheOriginalProjectAsItWas) {
  const std::string editFailed =
      "Permission denied\n\r\n\rProblem encountered while replacing an entry in a .MAK file";
  const struct {
    const char* title;
    FailingFiles::Op op;
    std::string name;
    Outcome outcome;
    std::set<std::string> created;  // besides the original files
  } cases[] = {
      {"project copy", FailingFiles::Op::Copy, "FORM10.MAK", Outcome::StoppedEarly, {}},
      {"new form", FailingFiles::Op::Open, "FORM10.FRM", Outcome::StoppedEarly, {"FORM10.MAK"}},
      {"API module",
       FailingFiles::Op::Open,
       "quorvapi.bas",
       Outcome::EndedAfterFailure,
       {"FORM10.MAK", "FORM10.FRM"}},
      {"project edits",
       FailingFiles::Op::Rename,
       "FORM10.MAK",
       Outcome::Ended,
       {"FORM10.MAK", "FORM10.FRM", "quorvapi.bas"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ProjectDir p;
    ProgramRun run(p.path);
    run.files.Fail(c.op, c.name);

    EXPECT_EQ(run.PickConvertAndCreate(), c.outcome);

    EXPECT_EQ(p.OriginalsNow(), p.original);
    std::set<std::string> names = c.created;
    for (const auto& [name, bytes] : p.original)
      names.insert(name);
    if (c.outcome == Outcome::StoppedEarly) {
      // The program goes on: the conversion's temporary files are still there.
      const ConversionState& state = run.app.conversion;
      for (const std::string* temporary : {&state.workFormFile, &state.captionsFile,
                                           &state.threeDFile, &state.arrayedControlsFile}) {
        if (!temporary->empty())
          names.insert(fs::path(*temporary).filename().string());
      }
    }
    EXPECT_EQ(p.Names(), names);

    const Names shown = run.Shown();
    if (c.op == FailingFiles::Op::Copy) {
      EXPECT_EQ(shown, Names{"Permission denied\n\r\n\rQuorva encountered a problem when "
                             "attempting to copy the original project file FORM1.MAK.\n\r\n\rTry "
                             "again when you're ready."});
    } else if (c.op == FailingFiles::Op::Open && c.name == "FORM10.FRM") {
      EXPECT_EQ(shown.size(), 1u);  // the new form's own report
      EXPECT_EQ(p.Read("FORM10.MAK"), kProject);
    } else if (c.op == FailingFiles::Op::Open) {
      EXPECT_EQ(shown, Names{"Quorva was not able to put the API\n\rdeclarations file into your "
                             "project path:\n\r\n\r" +
                             p.path + "\n\r\n\r\n\rQuorva will close now."});
    } else {
      EXPECT_EQ(shown,
                (Names{editFailed,
                       "   Quorva was not able to add the API declarations file to your "
                       "project.\n\r\n\r   You will need to add QUORVAPI.BAS to FORM10.MAK "
                       "yourself.",
                       editFailed,
                       "   Quorva was not able to replace the old form file: FORM1.FRM with the "
                       "new form file: " +
                           p.path +
                           "FORM10.FRM in the new project: FORM10.MAK.\n\r\n\r   You will "
                           "need to swap these files in the project yourself.",
                       NotStartedMessage(p.path + "FORM10.MAK")}));
      EXPECT_EQ(p.Read("FORM10.MAK"), kProject);
    }
  }
}

// True when an executable of that name is on PATH.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  for (std::string_view rest = path ? path : ""; !rest.empty();) {
    const std::size_t colon = rest.find(':');
    const std::string directory(rest.substr(0, colon));
    if (!directory.empty() && ::access((directory + "/" + program).c_str(), X_OK) == 0)
      return true;
    if (colon == std::string_view::npos)
      break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

// A Wine prefix of the test's own, made by Wine in a temporary directory, its server stopped
// and the environment restored afterwards.
class TemporaryWinePrefix {
 public:
  TemporaryWinePrefix() {
    if (const char* old = std::getenv("WINEPREFIX"))
      old_ = old;
    ::setenv("WINEPREFIX", dir.Path().c_str(), 1);
    ::setenv("WINEDEBUG", "-all", 1);
    // Wine makes the prefix the first time it runs in it.
    made = RunProgramOutput("winepath", {"-w", "/"}, std::chrono::minutes(3)).has_value();
  }
  ~TemporaryWinePrefix() {
    RunProgramOutput("wineserver", {"-k"}, std::chrono::seconds(30));
    if (old_)
      ::setenv("WINEPREFIX", old_->c_str(), 1);
    else
      ::unsetenv("WINEPREFIX");
  }
  // The native path Wine gives a DOS path.
  static std::string NativePath(const std::string& dosPath) {
    std::string native =
        RunProgramOutput("winepath", {"-u", dosPath}, std::chrono::seconds(60)).value_or("");
    while (!native.empty() && native.back() == '\n')
      native.pop_back();
    return native;
  }

  TempDir dir;
  bool made = false;

 private:
  std::optional<std::string> old_;
};

// True when every component of the DOS path after its drive is an 8.3 name.
bool EveryComponentIsShort(const std::string& dosPath) {
  static const std::regex shortPath(
      R"(^[A-Za-z]:(\\[A-Za-z0-9_~!#$%&'()@^`{}-]{1,8}(\.[A-Za-z0-9_~!#$%&'()@^`{}-]{1,3})?)+$)");
  return std::regex_match(dosPath, shortPath);
}

// With the real Wine: a project under long-named directories, opened through the prefix's
// dosdevices/c:, gets a new project whose every path is 8.3 and leads Wine back to the files,
// and Visual Basic is given the project's own 8.3 path; Wine is asked once.
TEST(CreateNewFormAndProjectUnderWine, TheNewProjectNamesShortPathsWineFindsAgain) {
  if (!OnPath("winepath"))
    GTEST_SKIP() << "wine is not installed (Debian's wine package gives winepath)";
  TemporaryWinePrefix wine;
  ASSERT_TRUE(wine.made) << "winepath could not make a prefix in " << wine.dir.Path();
  const std::string below = "drive_c/Visual Basic Projects/Sample Project/";
  wine.dir.Write(below + "FORM1.MAK", kProject);
  wine.dir.Write(below + "FORM1.FRM", kForm);
  wine.dir.Write(below + "MODULE1.BAS", "Attribute VB_Name = \"Module1\"\r\n");
  const std::string realDir = wine.dir.Path() + below;

  const DriveTable drives = LoadDriveTable(wine.dir.Path() + "dosdevices");
  ProgramRun run(wine.dir.Path() + "dosdevices/c:/Visual Basic Projects/Sample Project/");
  run.drives = drives;
  WineShortPathNames shortNames;
  run.platform.shortNames = &shortNames;
  std::string typed;
  run.app.startVisualBasic = [&](Application& app, const std::string& path) {
    typed = VisualBasicPath(app.platform, path);
    return true;
  };

  EXPECT_EQ(run.PickConvertAndCreate(), Outcome::Ended);

  const std::string project = TempDir::ReadPath(realDir + "FORM10.MAK");
  const Lines lines = SplitLines(project);
  ASSERT_EQ(lines.size(), 4u) << project;
  EXPECT_EQ(lines[0], "quorvapi.bas");
  const std::string formEntry = lines[1];
  EXPECT_TRUE(EveryComponentIsShort(formEntry)) << formEntry;
  EXPECT_TRUE(formEntry.starts_with("C:\\")) << formEntry;
  EXPECT_EQ(lines[2], "MODULE1.BAS");
  EXPECT_TRUE(fs::equivalent(TemporaryWinePrefix::NativePath(formEntry), realDir + "FORM10.FRM"))
      << formEntry;
  EXPECT_TRUE(EveryComponentIsShort(typed)) << typed;
  EXPECT_TRUE(fs::equivalent(TemporaryWinePrefix::NativePath(typed), realDir + "FORM10.MAK"))
      << typed;
  EXPECT_EQ(shortNames.Runs(), 1);
}

}  // namespace
}  // namespace quorva
