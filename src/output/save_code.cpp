#include "output/save_code.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "formfile/unique_file_name.h"
#include "output/section_failure.h"
#include "platform/lines.h"
#include "rewrite/reposition_blocks.h"

namespace quorva {

namespace {

constexpr std::array<std::string_view, 13> kPaintBanner = {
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

constexpr std::array<std::string_view, 27> kCaptionBanner = {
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

constexpr std::array<std::string_view, 8> kThreeDBanner = {
    "'  ***** Following is the code generated to create 3D effects *****",
    "'  *                                                                     *",
    "'  *       Call this code from Form_Paint or Form_Activate        *",
    "'  *       just AFTER the QUORVA_PAINT routine is called.       *",
    "'  *                                                              *",
    "'  *                                                                     *",
    "'  *                                                                     *",
    "'  ***********************************************************************",
};

constexpr std::array<std::string_view, 12> kRepositionBanner = {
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

constexpr std::array<std::string_view, 5> kCaptionsSavedMessage = {
    "All labels-in-code have caption functions",
    "that allow the caption to be read or changed.",
    "",
    "These caption functions have been saved to",
    "this file.",
};

// How a file copied into the save file is named in its failure messages.
constexpr SectionFile kCaptionsSection = {
    "Unable to open caption file.",
    "Unable to read caption file successfully.",
    "Label caption(s) code has not been saved.",
};

constexpr SectionFile kThreeDSection = {
    "Unable to open 3D effects file.",
    "Unable to read 3D effects file successfully.",
    "3D effects code has not been saved.",
};

// The file being saved; a failed write is reported once and stops every later write. A file
// that replaces another is written under a temporary name beside it (written) and renamed
// over it once whole (target), so that a failure leaves the old file as it was.
class SaveFile {
 public:
  SaveFile(Dialogs& dialogs, Files& files, std::unique_ptr<OutputFile> file, std::string written,
           std::string target)
      : dialogs_(dialogs),
        files_(files),
        file_(std::move(file)),
        written_(std::move(written)),
        target_(std::move(target)) {}
  ~SaveFile() {
    if (file_)
      file_->Close();
    if (!committed_ && written_ != target_)
      files_.RemoveFile(written_);
  }

  bool Line(std::string_view text) { return Check(WriteLine(*file_, text)); }
  bool EmptyLines(int count) {
    for (int i = 0; i < count; ++i) {
      if (!Line(""))
        return false;
    }
    return true;
  }
  template <typename Texts>
  bool Lines(const Texts& texts) {
    for (std::string_view text : texts) {
      if (!Line(text))
        return false;
    }
    return true;
  }
  // Closes the file and puts it in place; an error here means the code may not all have
  // reached the disk.
  bool Close() {
    FileError error = file_->Close();
    file_.reset();
    if (error == FileError::None && written_ != target_)
      error = files_.RenameFile(written_, target_);
    committed_ = error == FileError::None;
    if (committed_)
      files_.MarkFinished(target_);
    return Check(error);
  }

 private:
  bool Check(FileError error) {
    if (error == FileError::None)
      return true;
    ShowFailure(dialogs_, error,
                {"", "Unable to save code to file successfully.", "",
                 "Code has not been saved to a file."});
    return false;
  }

  Dialogs& dialogs_;
  Files& files_;
  std::unique_ptr<OutputFile> file_;
  std::string written_;
  std::string target_;
  bool committed_ = false;
};

// Where the code is written first: beside a file it replaces under a free temporary name, else
// at the path itself.
std::string FirstWrittenPath(Files& files, const std::string& path) {
  if (!files.FileExists(path))
    return path;
  const std::size_t slash = path.rfind('/');
  const std::string directory = path.substr(0, slash + 1);
  const std::string name = MakeUniqueFileName(files, directory, path.substr(slash + 1), ".TMP");
  return name.empty() ? path : directory + name;
}

SaveDialogRequest SaveRequest(Application& app) {
  const std::string& dir = app.project.projectDir;
  SaveDialogRequest request;
  request.title = "Save Replacement Code in a File As...";
  request.defaultExtension = "*.BAS";
  request.filter = "Basic Code|*.BAS|Text File|*.TXT";
  request.filterIndex = 1;
  request.fileName = MakeUniqueFileName(app.platform.files, dir, "QUORVA.BAS", ".BAS");
  request.directory = dir;
  request.helpFile = "quorva.hlp";
  request.helpKeyword = "File";
  request.confirmOverwrite = true;
  request.hideReadOnly = true;
  request.keepCurrentDirectory = true;
  request.showHelp = true;
  request.pathMustExist = true;
  request.noReadOnlyReturn = true;
  return request;
}

// The code text line by line: each LF ends a line, CR is dropped, a last line without LF
// counts when it is not empty.
bool WriteCode(SaveFile& out, std::string_view code) {
  std::string line;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = std::min(code.find('\n', start), code.size());
    // The piece up to the LF without its CRs (each piece after the first begins with the CR
    // of the line break before it).
    line.clear();
    for (std::size_t from = start; from < lf;) {
      const std::size_t cr = std::min(code.find('\r', from), lf);
      line.append(code.substr(from, cr - from));
      from = cr + 1;
    }
    if (lf == code.size())
      return line.empty() || out.Line(line);
    if (!out.Line(line))
      return false;
    start = lf + 1;
  }
}

// The lines of a file copied into the save file, or nothing after its failure message.
std::optional<LineReader> ReadSectionFile(Application& app, const std::string& path,
                                          const SectionFile& section) {
  FileResult<LineReader> file = OpenForLineInput(app.platform.files, path);
  if (file.ok())
    return std::move(file.value);
  ShowSectionFailure(app.platform.dialogs, file.error, path, section);
  return std::nullopt;
}

enum class Section { Skipped, Written, Failed };

// Copies a named, existing file under its banner, each line trimmed.
template <typename Banner>
Section WriteSection(Application& app, SaveFile& out, const std::string& path,
                     const SectionFile& section, const Banner& banner) {
  if (path.empty() || !app.platform.files.FileExists(path))
    return Section::Skipped;
  const std::optional<LineReader> lines = ReadSectionFile(app, path, section);
  if (!lines || !out.EmptyLines(3) || !out.Lines(banner) || !out.EmptyLines(1))
    return Section::Failed;
  for (const std::string_view line : lines->LineViews()) {
    if (!out.Line(TrimView(line)))
      return Section::Failed;
  }
  return Section::Written;
}

bool WriteReposition(const ConversionState& state, SaveFile& out) {
  if (state.repositionCode.size() <= 5)
    return true;
  if (!out.EmptyLines(2) || !out.Lines(kRepositionBanner) || !out.EmptyLines(1))
    return false;
  RepositionBlockCount count;
  for (std::size_t i = 0; i < state.dataControlNames.size(); ++i) {
    const std::string& name = state.dataControlNames[i];
    const bool isArray = i < state.dataControlIsArray.size() && state.dataControlIsArray[i];
    const std::string header = isArray ? "SUB " + name + "_Reposition (Index As Integer)"
                                       : "SUB " + name + "_Reposition ()";
    if (!out.Line(StripLineBreaks(header)) || !out.Line("Dim NullTest As Variant, Temp$") ||
        !out.Lines(RepositionBlockLines(state.repositionCode, name, count)) || !out.Line("End Sub"))
      return false;
  }
  return true;
}

bool WriteAll(Application& app, SaveFile& out) {
  const ConversionState& state = app.conversion;
  if (!out.EmptyLines(2) || !out.Lines(kPaintBanner) || !out.EmptyLines(1))
    return false;
  if (state.generatedCode.size() > 5 && !WriteCode(out, state.generatedCode))
    return false;
  const Section captions =
      WriteSection(app, out, state.captionsFile, kCaptionsSection, kCaptionBanner);
  if (captions == Section::Failed)
    return false;
  if (WriteSection(app, out, state.threeDFile, kThreeDSection, kThreeDBanner) == Section::Failed)
    return false;
  // Written data may wait in a buffer until the file is closed: only a clean close means the
  // caption functions are in the file.
  if (!WriteReposition(state, out) || !out.Close())
    return false;
  if (captions == Section::Written) {
    std::string message(kCaptionsSavedMessage.front());
    for (std::size_t i = 1; i < kCaptionsSavedMessage.size(); ++i)
      message += std::string(LB) + std::string(kCaptionsSavedMessage[i]);
    app.platform.dialogs.Message(message);
  }
  return true;
}

}  // namespace

bool SaveCodeToFile(Application& app, SaveDialog& dialog) {
  const std::optional<std::string> path = dialog.ShowSave(SaveRequest(app));
  if (!path)
    return false;
  Dialogs& dialogs = app.platform.dialogs;
  Files& files = app.platform.files;
  std::string written = FirstWrittenPath(files, *path);
  files.MarkUnfinished(written);
  FileResult<std::unique_ptr<OutputFile>> file = files.OpenOutput(written, WriteMode::Replace);
  if (!file.ok() && written != *path) {
    // A directory that takes no new file may still let the file itself be written.
    written = *path;
    file = files.OpenOutput(written, WriteMode::Replace);
  }
  if (!file.ok()) {
    ShowFailure(dialogs, file.error, {"", "Not able to open the save code file.", "", *path});
    dialogs.SetMainWindowEnabled(true);
    dialogs.SetBusyPointer(false);
    return false;
  }
  SaveFile out(dialogs, files, std::move(file.value), written, *path);
  // A failure has shown its message; the file is closed as it stands.
  return WriteAll(app, out);
}

}  // namespace quorva
