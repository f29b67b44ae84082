#include "output/save_code.h"

#include <gtest/gtest.h>

#include <set>

#include <filesystem>

#include "platform/forwarding_files.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basic/text.h"
#include "platform/lines.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::CodeText;
using testing::FormText;

const Lines kPaintBanner = {
    "'  ********** The following is the paint subroutine code. **********",
    "'  *                                                               *",
    "'  *  This code paints all lines and shapes as well as all labels. *",
    "'  *                                                               *",
    "'  * To use this code you need to do 3 things:                     *",
    "'  *                                                               *",
    "'  *      1) Paste it into Declarations section of the form        *",
    "'  *      2) Call it from either Form_Activate (AutoRedraw = True) *",
    "'  *          or (preferably) from Form_Paint (AutoRedraw = False) *",
    "'  *      3) Set the Form's AutoRedraw to proper setting           *",
    "'  *                                                               *",
    "'  *                                                               *",
    "'  *****************************************************************",
};

const Lines kCaptionBanner = {
    "'  ***** Following are Functions that allow label caption read/write *****",
    "'  *                                                                     *",
    "'  *          Delete the functions that have been created for            *",
    "'  *               labels whose captions never change.                   *",
    "'  *                                                                     *",
    "'  *                                                                     *",
    "'  * Examples of how to use these functions:                             *",
    "'  *                                                                     *",
    "'  *        What_is_Captn$ = qVLabel1_Caption$(\"Read_only!\")             *",
    "'  *                                                                     *",
    "'  * What_is_Captn$ contains the last caption sent to this label because *",
    "'  * \"Read_only!\" was sent to the function. Caption remains unchanged.   *",
    "'  *                                                                     *",
    "'  *           di$ = qVLabel1_Caption$(\"Name of Suspect:\")               *",
    "'  *                                                                     *",
    "'  * di$ contains the part of 'Name of Suspect' that could fit into the  *",
    "'  * label area. (unless AutoSize or Wordwrap was true when converted,   *",
    "'  * in which case, di$ would contain exactly what you sent it). The     *",
    "'  * label caption now reads what was sent to it (Name of Suspect).      *",
    "'  *                                                                     *",
    "'  *                                                                     *",
    "'  *  BASICALLY, THESE FUNCTIONS ALWAYS RETURN THE CURRENT CAPTION AND   *",
    "'  *     THE CAPTION IS ALWAYS SET TO WHAT IS SENT, UNLESS YOU SEND:     *",
    "'  *                                                                     *",
    "'  *                          Read_Only!                                 *",
    "'  *                                                                     *",
    "'  ***********************************************************************",
};

const Lines kThreeDBanner = {
    "'  ***** Following is the code generated to create 3D effects *****",
    "'  *                                                                     *",
    "'  *       Call this code from Form_Paint or Form_Activate        *",
    "'  *       just AFTER the QUORVA_PAINT routine is called.       *",
    "'  *                                                              *",
    "'  *                                                                     *",
    "'  *                                                                     *",
    "'  ***********************************************************************",
};

const Lines kRepositionBanner = {
    "'  ***** The following are DataControl_Reposition subroutines. *****",
    "'  *                                                               *",
    "'  *    If the form this code is destined for doesn't have         *",
    "'  * _Reposition event code, then copy this wholesale into the     *",
    "'  * declarations section of the form.                             *",
    "'  *                                                               *",
    "'  *    HOWEVER, if _Reposition event code already exists for some *",
    "'  * or all of these DataControls, then you'll have to cut the     *",
    "'  * code from between the 'SUB...' and 'END SUB' statements and   *",
    "'  * paste it into the pre-existing event routines.                *",
    "'  *                                                               *",
    "'  *****************************************************************",
};

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The file text of the lines, each ended by CR LF.
std::string FileText(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

// A message's lines separated by LB.
std::string Joined(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first)
      text += LB;
    text += line;
    first = false;
  }
  return text;
}

const Lines kStart = Concat({{"", ""}, kPaintBanner, {""}});

const std::string kCaptionsMessage = Joined(
    {"All labels-in-code have caption functions", "that allow the caption to be read or changed.",
     "", "These caption functions have been saved to", "this file."});

class ScriptedSaveDialog : public SaveDialog {
 public:
  std::optional<std::string> ShowSave(const SaveDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }

  std::optional<std::string> answer;
  std::vector<SaveDialogRequest> requests;
};

// The disk, with faults on demand: a read of one path, a write of one text, or closing.
class FaultyFiles : public ForwardingFiles {
 public:
  explicit FaultyFiles(Files& inner) : ForwardingFiles(inner) {}

  std::string failingRead;
  FileError readError = FileError::None;
  std::optional<std::string> failingWrite;
  bool failClose = false;
  int openOutputs = 0;  // output files opened and not yet closed

  FileResult<std::string> ReadFile(const std::string& path) override {
    if (path == failingRead)
      return {{}, readError};
    return Inner().ReadFile(path);
  }
  FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                     WriteMode mode) override {
    FileResult<std::unique_ptr<OutputFile>> file = Inner().OpenOutput(path, mode);
    if (!file.ok())
      return file;
    ++openOutputs;
    return {std::make_unique<Output>(*this, std::move(file.value)), FileError::None};
  }

 private:
  class Output : public OutputFile {
   public:
    Output(FaultyFiles& owner, std::unique_ptr<OutputFile> file)
        : owner_(owner), file_(std::move(file)) {}
    FileError Write(std::string_view bytes) override {
      if (owner_.failingWrite && bytes == *owner_.failingWrite)
        return FileError::DiskFull;
      return file_->Write(bytes);
    }
    FileError Close() override {
      if (!closed_) {
        closed_ = true;
        --owner_.openOutputs;
      }
      const FileError error = file_->Close();
      return owner_.failClose ? FileError::DiskFull : error;
    }

   private:
    FaultyFiles& owner_;
    std::unique_ptr<OutputFile> file_;
    bool closed_ = false;
  };
};

// Data2(1) first in the text: the Subs follow the order of the names, not of the text.
const std::string kRepositionCode = CodeText({
    "'Data2 Reposition code for Age field.",
    "\tIf Index = 1 Then",
    "\t\tNullTest = Data2(Index).Recordset!Age 'put Age value into variant to test for Null",
    "\t\tIf Not IsNull(NullTest) Then 'if NOT Null...",
    "\t\t\tTemp$ = Data2(Index).Recordset!Age",
    "\t\tElse",
    "\t\t\tTemp$ = \"\"",
    "\t\tEnd If",
    "",
    "\t\tTemp$ = qVLabel2_Caption(Temp$) 'put Age value in graphical caption",
    "\tEnd If",
    "",
    "",
    "'Data1 Reposition code for Name field.",
    "\tNullTest = Data1.Recordset!Name 'put Name value into variant to test for Null",
    "\tIf Not IsNull(NullTest) Then 'if NOT Null...",
    "\t\tTemp$ = Data1.Recordset!Name",
    "\tElse",
    "\t\tTemp$ = \"\"",
    "\tEnd If",
    "",
    "\tTemp$ = qVLabel1_Caption(Temp$) 'put Name value in graphical caption",
    "",
    "",
    "",
});

const Lines kCodeLines = {"Sub QUORVA_PAINT", "", "  x = 1  ",
                          "\tForm1.Line (0, 0)-(100, 100) 'a line", "End Sub"};
const Lines kCaptionLines = {"Function qVLabel1_Caption$ (NewCaption$)", "\tStatic Captn$", "",
                             "End Function"};
const Lines kThreeDLines = {"Sub QVTHREED_PAINT ()", "\tForm1.Line (1, 1)-(2, 2), LtShad&",
                            "End Sub"};

const Lines kCaptionsSection = Concat({{"", "", ""}, kCaptionBanner, {""}, kCaptionLines});
const Lines kThreeDSection = Concat({{"", "", ""}, kThreeDBanner, {""}, kThreeDLines});
const Lines kRepositionSection = Concat({
    {"", ""},
    kRepositionBanner,
    {""},
    {
        "SUB Data1_Reposition ()",
        "Dim NullTest As Variant, Temp$",
        "'Data1 Reposition code for Name field.",
        "",
        "\tNullTest = Data1.Recordset!Name 'put Name value into variant to test for Null",
        "\tIf Not IsNull(NullTest) Then 'if NOT Null...",
        "\t\tTemp$ = Data1.Recordset!Name",
        "\tElse",
        "\t\tTemp$ = \"\"",
        "\tEnd If",
        "",
        "\tTemp$ = qVLabel1_Caption(Temp$) 'put Name value in graphical caption",
        "",
        "",
        "End Sub",
        "SUB Data2_Reposition (Index As Integer)",
        "Dim NullTest As Variant, Temp$",
        "'Data2 Reposition code for Age field.",
        "",
        "\tIf Index = 1 Then",
        "\t\tNullTest = Data2(Index).Recordset!Age 'put Age value into variant to test for Null",
        "\t\tIf Not IsNull(NullTest) Then 'if NOT Null...",
        "\t\t\tTemp$ = Data2(Index).Recordset!Age",
        "\t\tElse",
        "\t\t\tTemp$ = \"\"",
        "\t\tEnd If",
        "",
        "\t\tTemp$ = qVLabel2_Caption(Temp$) 'put Age value in graphical caption",
        "\tEnd If",
        "End Sub",
    },
});

struct SaveCodeTest : ::testing::Test {
  SaveCodeTest() {
    app.project.projectDir = dir.Path();
    dialog.answer = SavePath();
  }

  std::string SavePath() const { return dir.Path() + "OUT.BAS"; }
  std::string Saved() const { return dir.Read("OUT.BAS"); }
  const std::vector<RecordedMessage>& Messages() const { return t.dialogs.Messages(); }

  // Code, caption functions, 3D code and two data controls, one of them a control array.
  void SetUpFullState() {
    ConversionState& s = app.conversion;
    s.generatedCode =
        CodeText({"Sub QUORVA_PAINT", "", "  x = 1  ", "\tForm1.Line (0, 0)-(100, 100) 'a line"}) +
        "End Sub";
    s.captionsFile = dir.Write("CAPS.TMP", FormText({"  Function qVLabel1_Caption$ (NewCaption$)  ",
                                                     "\tStatic Captn$", "", "End Function"}));
    s.threeDFile = dir.Write(
        "THREED.TMP",
        FormText({"Sub QVTHREED_PAINT ()", "   \tForm1.Line (1, 1)-(2, 2), LtShad&", "End Sub"}));
    s.repositionCode = kRepositionCode;
    s.dataControlNames = {"Data1", "Data2"};
    s.dataControlIsArray = {false, true};
    s.dataControlCount = 2;
  }

  testing::TempDir dir;
  testing::TestPlatform t;
  FaultyFiles files{t.files};
  Platform platform{t.dialogs, files, t.drives, t.programExit};
  NoMainWindow window;
  Application app{platform, window};
  ScriptedSaveDialog dialog;
};

TEST_F(SaveCodeTest, WritesEverySectionInOrder) {
  SetUpFullState();
  EXPECT_TRUE(SaveCodeToFile(app, dialog));

  EXPECT_EQ(
      Saved(),
      FileText(Concat({kStart, kCodeLines, kCaptionsSection, kThreeDSection, kRepositionSection})));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, kCaptionsMessage);
  EXPECT_EQ(Messages()[0].icon, Icon::Information);
  EXPECT_EQ(files.openOutputs, 0);
}

TEST_F(SaveCodeTest, ReplacesAnExistingFile) {
  dir.Write("OUT.BAS", std::string(5000, 'x'));
  SaveCodeToFile(app, dialog);
  EXPECT_EQ(Saved(), FileText(kStart));
}

TEST_F(SaveCodeTest, AsksWithTheSaveSettingsAndAFreeName) {
  struct Case {
    std::vector<std::string> existing;
    std::string proposed;
  };
  const Case cases[] = {
      {{}, "QUORVA0.BAS"},
      {{"quorva0.bas", "QUORVA.BAS"}, "QUORVA1.BAS"},
  };
  for (const Case& c : cases) {
    testing::TempDir project;
    for (const std::string& name : c.existing)
      project.Write(name, "");
    app.project.projectDir = project.Path();
    dialog.requests.clear();
    dialog.answer.reset();
    SaveCodeToFile(app, dialog);

    ASSERT_EQ(dialog.requests.size(), 1u);
    const SaveDialogRequest& r = dialog.requests[0];
    EXPECT_EQ(r.fileName, c.proposed);
    EXPECT_EQ(r.directory, project.Path());
    EXPECT_EQ(r.title, "Save Replacement Code in a File As...");
    EXPECT_EQ(r.defaultExtension, "*.BAS");
    EXPECT_EQ(r.filter, "Basic Code|*.BAS|Text File|*.TXT");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.helpFile, "quorva.hlp");
    EXPECT_EQ(r.helpKeyword, "File");
    EXPECT_TRUE(r.confirmOverwrite && r.hideReadOnly && r.keepCurrentDirectory && r.showHelp &&
                r.pathMustExist && r.noReadOnlyReturn);
  }
}

TEST_F(SaveCodeTest, CancelWritesNothing) {
  SetUpFullState();
  dialog.answer.reset();
  EXPECT_FALSE(SaveCodeToFile(app, dialog));

  const FileResult<std::vector<DirectoryEntry>> entries = files.ListDirectory(dir.Path());
  ASSERT_TRUE(entries.ok());
  EXPECT_EQ(entries.value.size(), 2u);  // the captions and 3D files only
  EXPECT_FALSE(files.FileExists(SavePath()));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SaveCodeTest, WritesTheCodeLineByLineWhenLongerThanFiveCharacters) {
  struct Case {
    std::string code;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"abc\n\r", {}},
      {"abcd\n\r", {"abcd"}},
      {"abcdef", {"abcdef"}},
      {"a\n\r\n\rbcd", {"a", "", "bcd"}},
      {"ab\rc\n\r  d  \n\r", {"abc", "  d  "}},
  };
  for (const Case& c : cases) {
    app.conversion.generatedCode = c.code;
    SaveCodeToFile(app, dialog);
    EXPECT_EQ(Saved(), FileText(Concat({kStart, c.lines}))) << c.code;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SaveCodeTest, SkipsSectionsWithoutTheirFiles) {
  SetUpFullState();
  ConversionState& s = app.conversion;
  struct Case {
    const char* what;
    std::string captionsFile;
    std::string threeDFile;
    std::string repositionCode;
    Lines expected;
  };
  const std::string captions = s.captionsFile;
  const std::string threeD = s.threeDFile;
  const std::string missing = dir.Path() + "GONE.TMP";
  const Case cases[] = {
      {"no captions file", missing, threeD, "", Concat({kStart, kCodeLines, kThreeDSection})},
      {"unnamed captions file and 3D file", "", "", kRepositionCode,
       Concat({kStart, kCodeLines, kRepositionSection})},
      {"missing 3D file", captions, missing, "'D1\n\r",
       Concat({kStart, kCodeLines, kCaptionsSection})},
      // A directory is not a file that exists.
      {"directories at both paths", dir.Path(), dir.Path(), "", Concat({kStart, kCodeLines})},
  };
  for (const Case& c : cases) {
    t.dialogs = ScriptedDialogs();
    s.captionsFile = c.captionsFile;
    s.threeDFile = c.threeDFile;
    s.repositionCode = c.repositionCode;
    SaveCodeToFile(app, dialog);
    EXPECT_EQ(Saved(), FileText(c.expected)) << c.what;
    EXPECT_EQ(Messages().size(), c.captionsFile == captions ? 1u : 0u) << c.what;
  }
}

TEST_F(SaveCodeTest, UnopenableSaveFileStopsAndRestoresTheWindow) {
  SetUpFullState();
  const std::string path = dir.Path() + "MISSING/OUT.BAS";
  dialog.answer = path;
  t.dialogs.SetMainWindowEnabled(false);
  t.dialogs.SetBusyPointer(true);
  EXPECT_FALSE(SaveCodeToFile(app, dialog));

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            Joined({"Path not found", "", "Not able to open the save code file.", "", path}));
  EXPECT_TRUE(t.dialogs.MainWindowEnabled());
  EXPECT_FALSE(t.dialogs.BusyPointer());
  EXPECT_FALSE(files.DirectoryExists(dir.Path() + "MISSING"));
}

TEST_F(SaveCodeTest, UnreadableSectionFileStopsAfterWhatWasWritten) {
  SetUpFullState();
  const std::string captions = app.conversion.captionsFile;
  const std::string threeD = app.conversion.threeDFile;
  struct Case {
    std::string path;
    FileError error;
    std::vector<std::string> messages;
    Lines expected;
  };
  const Case cases[] = {
      {captions,
       FileError::PermissionDenied,
       {Joined({"Permission denied", "", "Unable to open caption file.", "", captions, "",
                "Label caption(s) code has not been saved."})},
       Concat({kStart, kCodeLines})},
      {captions,
       FileError::DeviceIoError,
       {Joined({"Device I/O error", "", "Unable to read caption file successfully.", "", captions,
                "", "Label caption(s) code has not been saved."})},
       Concat({kStart, kCodeLines})},
      {threeD,
       FileError::FileNotFound,
       {Joined({"File not found", "", "Unable to open 3D effects file.", "", threeD, "",
                "3D effects code has not been saved."})},
       Concat({kStart, kCodeLines, kCaptionsSection})},
      {threeD,
       FileError::DeviceIoError,
       {Joined({"Device I/O error", "", "Unable to read 3D effects file successfully.", "", threeD,
                "", "3D effects code has not been saved."})},
       Concat({kStart, kCodeLines, kCaptionsSection})},
  };
  for (const Case& c : cases) {
    t.dialogs = ScriptedDialogs();
    std::filesystem::remove(dir.Path() + "OUT.BAS");  // a new file keeps what was written
    files.failingRead = c.path;
    files.readError = c.error;
    EXPECT_FALSE(SaveCodeToFile(app, dialog)) << c.path;

    std::vector<std::string> shown;
    for (const RecordedMessage& m : Messages())
      shown.push_back(m.text);
    EXPECT_EQ(shown, c.messages) << c.path;
    EXPECT_EQ(Saved(), FileText(c.expected)) << c.path;
    EXPECT_EQ(files.openOutputs, 0);
  }
}

TEST_F(SaveCodeTest, FailedWriteStopsWithItsMessage) {
  SetUpFullState();
  const std::string message = Joined({"Disk full", "", "Unable to save code to file successfully.",
                                      "", "Code has not been saved to a file."});
  struct Case {
    const char* what;
    std::optional<std::string> failingWrite;
    bool failClose;
    Lines expected;
  };
  const Case cases[] = {
      {"writing the Reposition banner", kRepositionBanner[0], false,
       Concat({kStart, kCodeLines, kCaptionsSection, kThreeDSection, {"", ""}})},
      {"writing the first paint banner line", kPaintBanner[0], false, {"", ""}},
      {"closing", std::nullopt, true,
       Concat({kStart, kCodeLines, kCaptionsSection, kThreeDSection, kRepositionSection})},
  };
  for (const Case& c : cases) {
    t.dialogs = ScriptedDialogs();
    std::filesystem::remove(dir.Path() + "OUT.BAS");
    files.failingWrite = c.failingWrite;
    files.failClose = c.failClose;
    EXPECT_FALSE(SaveCodeToFile(app, dialog)) << c.what;

    // The caption functions are not reported saved: they may not have reached the disk.
    ASSERT_EQ(Messages().size(), 1u) << c.what;
    EXPECT_EQ(Messages()[0].text, message) << c.what;
    EXPECT_EQ(Saved(), FileText(c.expected)) << c.what;
    EXPECT_EQ(files.openOutputs, 0);
  }
}

// A file the code replaces is written beside it and renamed over it once whole: a failure
// leaves it as it was, with no temporary file, and a success keeps its permissions.
TEST_F(SaveCodeTest, AFileReplacedStaysAsItWasUntilTheCodeIsWhole) {
  SetUpFullState();
  const std::string path = dir.Write("OUT.BAS", "the user's notes");
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const auto names = [&] {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      found.insert(entry.path().filename().string());
    return found;
  };
  const std::set<std::string> before = names();
  for (const bool failClose : {false, true}) {
    t.dialogs = ScriptedDialogs();
    files.failingWrite = failClose ? std::nullopt : std::optional<std::string>(kPaintBanner[0]);
    files.failClose = failClose;
    EXPECT_FALSE(SaveCodeToFile(app, dialog));
    EXPECT_EQ(Saved(), "the user's notes");
    EXPECT_EQ(names(), before);
  }
  t.dialogs = ScriptedDialogs();
  files.failingWrite.reset();
  files.failClose = false;
  EXPECT_TRUE(SaveCodeToFile(app, dialog));
  EXPECT_EQ(
      Saved(),
      FileText(Concat({kStart, kCodeLines, kCaptionsSection, kThreeDSection, kRepositionSection})));
  EXPECT_EQ(names(), before);
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace quorva
