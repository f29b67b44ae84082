#include "rewrite/caption_references.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "basic/text.h"
#include "formfile/form_header.h"
#include "formfile/unique_file_name.h"
#include "platform/string_output.h"
#include "rewrite/caption_passes.h"
#include "versions/visual_basic_version.h"

namespace quorva {

namespace {

using Pass = std::function<bool(LineReader&, OutputFile&)>;

bool Failed(Dialogs& dialogs, FileError error) {
  dialogs.Message(std::string(ErrorText(error)) + std::string(LB) + std::string(LB) +
                  std::string(LB) +
                  "Encountered problem while trying to convert label.caption code for labels "
                  "that no longer exist.");
  return false;
}

// Writes the description block of the new form (its lines as form holds them) and the pass's
// rewriting of its code to the work file.
bool RunPass(Platform& platform, LineReader form, const std::string& formPath,
             const std::string& workPath, const Pass& pass) {
  platform.files.MarkUnfinished(workPath);
  FileResult<std::unique_ptr<OutputFile>> work =
      platform.files.OpenOutput(workPath, WriteMode::Replace);
  if (!work.ok())
    return Failed(platform.dialogs, work.error);
  std::optional<LineReader> code = CopyFormHeader(platform, std::move(form), formPath, *work.value);
  if (!code) {
    work.value->Close();
    return false;
  }
  return pass(*code, *work.value);
}

// Puts the work file in the new form's place. The rename replaces the new form in one step,
// so a failure never leaves it missing.
bool ReplaceForm(Platform& platform, const std::string& formPath, const std::string& workPath) {
  const FileError error = platform.files.RenameFile(workPath, formPath);
  return error == FileError::None || Failed(platform.dialogs, error);
}

}  // namespace

bool RewriteCaptionReferences(Application& app, const std::string& newFormPath,
                              CopiedLines* copied) {
  Platform& platform = app.platform;
  const std::string& dir = app.project.projectDir;
  // The form's file name alone: a form in a subfolder has its work file in the project's.
  const std::string& formFile = app.project.formFile;
  const std::string workPath =
      dir +
      MakeUniqueFileName(platform.files, dir, formFile.substr(formFile.rfind('/') + 1), ".FRM");
  DiRoutines routines;
  const bool continues = app.project.version->continuesLines;
  // The first pass keeps every line where it was; the second adds lines, which the copy of
  // the origins follows until its form replaces the new one.
  std::optional<CopiedLines> added;
  if (copied != nullptr)
    added = *copied;
  const Pass replace = [&](LineReader& in, OutputFile& out) {
    return ReplaceCaptionReferences(app, in, out, routines, copied);
  };
  const Pass addDim = [&](LineReader& in, OutputFile& out) {
    return AddDimDi(platform.dialogs, in, out, routines, added ? &*added : nullptr, continues);
  };
  // The first pass's result is read by the second only: it is kept in memory, and the new form
  // is replaced once, by the second pass's file.
  std::string firstPass;
  StringOutputFile memory(firstPass);
  std::optional<LineReader> code = CopyFormHeader(platform, newFormPath, memory);
  const bool rewritten = code && replace(*code, memory) &&
                         RunPass(platform, LineReader(std::move(firstPass), LineEnds::Any),
                                 newFormPath, workPath, addDim) &&
                         ReplaceForm(platform, newFormPath, workPath);
  if (rewritten && copied != nullptr)
    *copied = std::move(*added);
  // A failed pass leaves no work file behind.
  if (!rewritten && platform.files.FileExists(workPath))
    platform.files.RemoveFile(workPath);
  return rewritten;
}

bool RewriteCaptionReferencesIn(Application& app, std::string& text, const std::string& newFormPath,
                                CopiedLines* copied) {
  Platform& platform = app.platform;
  DiRoutines routines;
  std::optional<CopiedLines> added;
  if (copied != nullptr)
    added = *copied;
  // Room for the rewritten lines ahead, so that neither pass's text is copied as it grows.
  const std::size_t room = text.size() + text.size() / 8;
  std::string firstPass;
  firstPass.reserve(room);
  StringOutputFile first(firstPass);
  std::optional<LineReader> code =
      CopyFormHeader(platform, LineReader(std::move(text), LineEnds::Any), newFormPath, first);
  if (!code)
    return false;
  const std::size_t codeStart = firstPass.size();
  const std::size_t firstCodeLine = code->Position();
  if (!ReplaceCaptionReferences(app, *code, first, routines, copied))
    return false;
  code.reset();  // the text as it was, no longer needed
  // The first pass writes every line with CR LF: the second pass's lines are its lines, so
  // the Dims go into its text where they belong, without reading it as lines again.
  const bool continues = app.project.version->continuesLines;
  if (AddDimDiInPlace(firstPass, codeStart, firstCodeLine, routines, added ? &*added : nullptr,
                      continues)) {
    text = std::move(firstPass);
    if (copied != nullptr)
      *copied = std::move(*added);
    return true;
  }
  text.clear();
  text.reserve(std::max(room, firstPass.size() + firstPass.size() / 16));
  StringOutputFile second(text);
  code = CopyFormHeader(platform, LineReader(std::move(firstPass), LineEnds::Any), newFormPath,
                        second);
  if (!code ||
      !AddDimDi(platform.dialogs, *code, second, routines, added ? &*added : nullptr, continues))
    return false;
  if (copied != nullptr)
    *copied = std::move(*added);
  return true;
}

}  // namespace quorva
