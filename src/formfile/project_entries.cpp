#include "formfile/project_entries.h"

#include <filesystem>

#include "basic/text.h"

namespace quorva {

namespace {

constexpr std::string_view TryAgain = "Would you like to try again?";

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// The text after the last directory separator, trimmed; empty when there is no separator.
std::string NameAfterLastSeparator(std::string_view entry) {
  for (std::size_t i = entry.size(); i > 0; --i) {
    if (IsSeparator(entry[i - 1]))
      return Trim(entry.substr(i));
  }
  return {};
}

bool HasSeparator(std::string_view text) {
  return text.find_first_of("\\/") != std::string_view::npos;
}

// A typed path: a DOS path relative to the project directory, or a native one when it starts
// with "/". Empty when its drive letter names nothing.
std::optional<std::string> TypedPathToNative(std::string_view answer, const std::string& projectDir,
                                             const DriveTable& drives) {
  const std::string path = Trim(answer);
  if (path.starts_with('/'))
    return std::filesystem::path(path).lexically_normal().string();
  return DosToNativePath(path, projectDir, drives);
}

// The DOS form of the project directory, ending with a backslash ("C:\VB\PROJ\"), made from
// its canonical path: a directory reached through a drive's link is on that drive.
std::string DosProjectDir(const ProjectContext& project, Platform& platform) {
  std::string dos =
      NativeToDosPath(platform.files.CanonicalPath(project.projectDir), platform.drives);
  if (dos.empty() || dos.back() != '\\')
    dos += '\\';
  return dos;
}

// The native parent of the project directory, ending with "/"; empty when the project lies in
// the root of its drive.
std::string ParentDirectory(const ProjectContext& project, Platform& platform) {
  const std::string dos = DosProjectDir(project, platform);
  if (dos.find('\\') == dos.size() - 1)
    return {};
  std::string native = project.projectDir;
  while (native.size() > 1 && native.back() == '/')
    native.pop_back();
  const std::size_t slash = native.rfind('/');
  return slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
}

std::string FullPathPrompt(std::string_view entry) {
  return "Please enter full path and filename for " + std::string(entry);
}

std::string FullPathDefault(const ProjectContext& project, Platform& platform,
                            std::string_view entry) {
  return std::string(Left(DosProjectDir(project, platform), 3)) + "???" + std::string(entry);
}

// Asks for the file's full path until one that exists is typed; nullopt when cancelled.
std::optional<std::string> AskForExistingFile(Platform& platform, std::string_view entry,
                                              const ProjectContext& project) {
  for (;;) {
    const std::string answer = PromptForPath(platform.dialogs, FullPathPrompt(entry),
                                             FullPathDefault(project, platform, entry));
    if (answer.empty())
      return std::nullopt;
    const std::optional<std::string> path =
        TypedPathToNative(answer, project.projectDir, platform.drives);
    if (path && platform.files.FileExists(*path))
      return path;
    const std::string question = answer + " doesn't seem to Exist" + std::string(LB) +
                                 std::string(LB) + std::string(LB) + std::string(TryAgain);
    if (platform.dialogs.Message(question, Icon::Question, Buttons::RetryCancel) != Answer::Retry)
      return std::nullopt;
  }
}

// Asks for the bare file name until an acceptable one is typed; nullopt when cancelled.
std::optional<std::string> AskForBareName(Dialogs& dialogs, std::string_view entry,
                                          EntryPurpose purpose) {
  const std::string defaultName =
      purpose == EntryPurpose::LocaliseForm ? "?.FRM" : "?." + std::string(Right(entry, 3));
  for (;;) {
    const std::string answer = PromptForPath(
        dialogs, "Please enter JUST the filename for " + std::string(entry), defaultName);
    if (answer.empty())
      return std::nullopt;
    if (IsAcceptableBareName(answer, purpose))
      return answer;
    const std::string question = answer + " doesn't seem right." + std::string(LB) +
                                 std::string(LB) + std::string(LB) + std::string(TryAgain);
    if (dialogs.Message(question, Icon::Question, Buttons::RetryCancel) != Answer::Retry)
      return std::nullopt;
  }
}

}  // namespace

PathMode ClassifyEntry(std::string_view entry) {
  const std::string trimmed = Trim(entry);
  if (trimmed.starts_with(".."))
    return PathMode::CommonRoot;
  return HasSeparator(trimmed) ? PathMode::FullPath : PathMode::SameAsProj;
}

std::string PromptForPath(Dialogs& dialogs, std::string_view prompt,
                          std::string_view defaultAnswer) {
  return dialogs.InputBox(prompt, defaultAnswer);
}

bool IsAcceptableBareName(std::string_view name, EntryPurpose purpose) {
  const std::string extension = UCase(Right(name, 4));
  const bool extensionAccepted =
      extension == ".FRM" || (purpose == EntryPurpose::BackupCopy && extension == ".BAS");
  if (!extensionAccepted || name.size() > 12 || name.size() < 5)
    return false;
  if (InStr(name, ".") > 9)
    return false;
  if (name.find_first_of(std::string_view("\\:/\0", 4)) != std::string_view::npos)
    return false;
  return name != "." && name != "..";
}

std::optional<std::string> EntryPath(Platform& platform, std::string_view entry, PathMode mode,
                                     const ProjectContext& project) {
  const std::string trimmed = Trim(entry);
  switch (mode) {
    case PathMode::CommonRoot: {
      const std::string parent = ParentDirectory(project, platform);
      if (parent.empty())
        return std::nullopt;
      // Only the first "..\" goes: the rest of the entry is taken from the parent.
      return DosToNativePath(Trim(Mid(trimmed, 4)), parent, platform.drives);
    }
    case PathMode::SameAsProj:
      return project.projectDir + trimmed;
    case PathMode::FullPath:
      break;
  }
  return DosToNativePath(trimmed, project.projectDir, platform.drives);
}

std::optional<std::string> PathInProjectFolder(Platform& platform, const ProjectContext& project,
                                               std::string_view entry) {
  const std::optional<std::string> path = EntryPath(platform, entry, ClassifyEntry(entry), project);
  if (!path)
    return std::nullopt;
  std::string folder = platform.files.CanonicalPath(project.projectDir);
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  const std::string canonical = platform.files.CanonicalPath(*path);
  if (canonical.size() <= folder.size() || !canonical.starts_with(folder))
    return std::nullopt;
  return canonical.substr(folder.size());
}

std::optional<ResolvedEntry> ResolveEntrySource(Platform& platform, std::string_view entry,
                                                PathMode mode, const ProjectContext& project,
                                                EntryPurpose purpose) {
  const std::string trimmed = Trim(entry);
  const bool mustExist = purpose == EntryPurpose::BackupCopy || mode == PathMode::CommonRoot;
  std::optional<std::string> source;
  if (mode == PathMode::CommonRoot && ParentDirectory(project, platform).empty()) {
    const std::string answer = PromptForPath(platform.dialogs, FullPathPrompt(trimmed),
                                             FullPathDefault(project, platform, trimmed));
    if (answer.empty())
      return std::nullopt;
    source = TypedPathToNative(answer, project.projectDir, platform.drives);
  } else {
    source = EntryPath(platform, trimmed, mode, project);
  }
  // A drive letter that names nothing leaves the file to be found by the user.
  if (!source || (mustExist && !platform.files.FileExists(*source))) {
    source = AskForExistingFile(platform, trimmed, project);
    if (!source)
      return std::nullopt;
  }

  std::string bareName = trimmed;
  if (mode != PathMode::SameAsProj) {
    bareName = NameAfterLastSeparator(trimmed);
    if (bareName.empty()) {
      std::optional<std::string> typed = AskForBareName(platform.dialogs, trimmed, purpose);
      if (!typed)
        return std::nullopt;
      bareName = std::move(*typed);
    }
  }
  return ResolvedEntry{std::move(*source), std::move(bareName)};
}

}  // namespace quorva
