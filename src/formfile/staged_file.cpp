#include "formfile/staged_file.h"

#include "formfile/unique_file_name.h"

namespace quorva {

namespace {

std::string_view LastComponent(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

StagedFile::StagedFile(Files& files, std::string directory, std::string destination)
    : files_(files), directory_(std::move(directory)), destination_(std::move(destination)) {}

StagedFile::~StagedFile() {
  Discard();
}

void StagedFile::Discard() {
  if (!temporary_.empty())
    files_.RemoveFile(temporary_);  // nothing more can be done should this fail
  temporary_.clear();
}

FileError StagedFile::Write(std::string_view bytes) {
  Discard();
  const std::string name =
      MakeUniqueFileName(files_, directory_, LastComponent(destination_), ".TMP");
  if (name.empty())
    return FileError::FileAlreadyExists;
  const std::string path = directory_ + name;
  // Unfinished until it is in place; renamed to a new name, it stays so until its caller says.
  files_.MarkUnfinished(path);
  FileResult<std::unique_ptr<OutputFile>> output = files_.OpenOutput(path, WriteMode::Replace);
  if (!output.ok())
    return output.error;
  temporary_ = path;
  FileError error = output.value->Write(bytes);
  const FileError closed = output.value->Close();
  if (error == FileError::None)
    error = closed;
  if (error != FileError::None)
    Discard();
  return error;
}

FileError StagedFile::Commit() {
  if (temporary_.empty())
    return FileError::PathFileAccessError;
  if (const FileError error = files_.RenameFile(temporary_, destination_); error != FileError::None)
    return error;
  temporary_.clear();
  // The contents are in place; a failure to change the name's letter case leaves a name that
  // every lookup still finds.
  if (LastComponent(files_.ActualPath(destination_)) != LastComponent(destination_))
    files_.RenameFile(destination_, destination_);
  return FileError::None;
}

}  // namespace quorva
