#include <memory>
#include <string>

#include "basic/text.h"
#include "formfile/unique_file_name.h"
#include "platform/lines.h"
#include "rewrite/break_splitter.h"
#include "rewrite/new_form.h"

namespace quorva {

namespace {

std::string InDirectory(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

bool SplitEmbeddedLineBreaks(Application& app, const std::string& newFormName) {
  Files& files = app.platform.files;
  const std::string& dir = app.project.projectDir;
  const std::string path = InDirectory(dir, newFormName);
  const auto fail = [&](FileError error) {
    app.platform.dialogs.Message(std::string(ErrorText(error)) + std::string(LB) + std::string(LB) +
                                 "Unable to Open the Form File " + path +
                                 " in order to perform postprocessing scan.");
    return false;
  };

  const std::string tempName = MakeUniqueFileName(files, dir, newFormName, ".FRM");
  if (tempName.empty())
    return fail(FileError::FileAlreadyExists);
  const std::string tempPath = InDirectory(dir, tempName);
  const FileResult<LineReader> form = OpenForLineInput(files, path);
  if (!form.ok())
    return fail(form.error);
  files.MarkUnfinished(tempPath);
  FileResult<std::unique_ptr<OutputFile>> temp = files.OpenOutput(tempPath, WriteMode::Replace);
  if (!temp.ok())
    return fail(temp.error);
  // A pass that fails leaves the new form as it was and no temporary file behind.
  const auto failWritten = [&](FileError error) {
    temp.value->Close();
    files.RemoveFile(tempPath);
    return fail(error);
  };

  BreakSplitter splitter;
  for (const std::string_view line : form.value.LineViews()) {
    // A line without break characters is written as read (most lines are).
    if (!HasBreakCharacters(line)) {
      if (const FileError error = WriteLine(*temp.value, line); error != FileError::None)
        return failWritten(error);
      continue;
    }
    for (const std::string& piece : splitter.Split(std::string(line))) {
      if (const FileError error = WriteLine(*temp.value, piece); error != FileError::None)
        return failWritten(error);
    }
  }
  if (const FileError error = temp.value->Close(); error != FileError::None)
    return failWritten(error);
  // The rename replaces the new form in one step, so it is never missing.
  if (const FileError error = files.RenameFile(tempPath, path); error != FileError::None)
    return failWritten(error);
  return true;
}

}  // namespace quorva
