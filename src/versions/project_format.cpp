#include "versions/project_format.h"

#include <utility>

#include "basic/text.h"

namespace quorva {

namespace {

// The file name after the last "\" or "/" of a path.
std::string_view FileNameOf(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// A .MAK file lists each form and module as its file alone; the kind is the file's extension.
ProjectMember ReadMakLine(std::string_view line) {
  ProjectMember member;
  member.file = Trim(line);
  const std::string extension = UCase(Right(member.file, 4));
  if (extension == ".FRM")
    member.kind = MemberKind::Form;
  else if (extension == ".BAS")
    member.kind = MemberKind::Module;
  return member;
}

std::string WriteMakLine(const ProjectMember& member) {
  return member.file;
}

// A .MAK project of one form is that form's line.
std::vector<std::string> MakFormOnly(std::string_view formFile, std::string_view) {
  return {std::string(formFile)};
}

bool MakListsApiModule(std::string_view line) {
  return UCase(line).find("QUORVAPI.BAS") != std::string::npos;
}

// The keys of a .vbp file's lines that name a related file: one the project needs beside its
// forms and modules.
bool IsRelatedFileKey(std::string_view key) {
  for (const std::string_view related :
       {"UserControl", "PropertyPage", "UserDocument", "Designer", "RelatedDoc", "ResFile32"}) {
    if (EqualsIgnoreCase(key, related))
      return true;
  }
  return false;
}

// A .vbp file lists "Form=FILE", "Module=NAME; FILE" and "Class=NAME; FILE", and the related
// files as "KEY=FILE" (the resource file in quotes); the key in any letter case.
ProjectMember ReadVbpLine(std::string_view line) {
  ProjectMember member;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos)
    return member;
  const std::string key = Trim(line.substr(0, equals));
  const std::string_view value = line.substr(equals + 1);
  if (EqualsIgnoreCase(key, "Form")) {
    member.kind = MemberKind::Form;
    member.file = Trim(value);
  } else if (IsRelatedFileKey(key)) {
    member.kind = MemberKind::Related;
    member.name = key;
    member.file = Trim(value);
    if (member.file.size() >= 2 && member.file.front() == '"' && member.file.back() == '"')
      member.file = member.file.substr(1, member.file.size() - 2);
  } else if (EqualsIgnoreCase(key, "Module") || EqualsIgnoreCase(key, "Class")) {
    member.kind = EqualsIgnoreCase(key, "Module") ? MemberKind::Module : MemberKind::Class;
    const std::size_t semicolon = value.find(';');
    if (semicolon == std::string_view::npos) {
      member.file = Trim(value);
    } else {
      member.name = Trim(value.substr(0, semicolon));
      member.file = Trim(value.substr(semicolon + 1));
    }
  }
  return member;
}

std::string WriteVbpLine(const ProjectMember& member) {
  switch (member.kind) {
    case MemberKind::Form:
      return "Form=" + member.file;
    case MemberKind::Module:
      return "Module=" + member.name + "; " + member.file;
    case MemberKind::Class:
      return "Class=" + member.name + "; " + member.file;
    case MemberKind::Related:
      // Visual Basic writes the resource file's name in quotes, the others without.
      return member.name + "=" +
             (EqualsIgnoreCase(member.name, "ResFile32") ? "\"" + member.file + "\"" : member.file);
    case MemberKind::Other:
      break;
  }
  return member.file;
}

// A .vbp project of one form as Visual Basic writes one: a standard program that starts with
// the form.
std::vector<std::string> VbpFormOnly(std::string_view formFile, std::string_view formName) {
  std::vector<std::string> lines = {"Type=Exe", "Form=" + std::string(formFile)};
  if (!formName.empty())
    lines.push_back("Startup=\"" + std::string(formName) + "\"");
  return lines;
}

bool VbpListsApiModule(std::string_view line) {
  const ProjectMember member = ReadVbpLine(line);
  return member.kind == MemberKind::Module &&
         EqualsIgnoreCase(FileNameOf(member.file), "quorvapi.bas");
}

}  // namespace

std::vector<std::string> RelatedCompanions(const std::string& path) {
  static constexpr std::pair<std::string_view, std::string_view> kCompanions[] = {
      {".CTL", ".ctx"}, {".PAG", ".pgx"}, {".DOB", ".dox"}, {".DSR", ".dsx"}, {".DSR", ".dca"}};
  std::vector<std::string> companions;
  const std::string extension = UCase(Right(path, 4));
  for (const auto& [of, companion] : kCompanions) {
    if (extension == of)
      companions.push_back(path.substr(0, path.size() - 4) + std::string(companion));
  }
  return companions;
}

const ProjectFormat kMakProject{
    .extension = ".MAK",
    .openFilter = "*.mak",
    .formExtension = ".FRM",
    .companionExtension = "",
    .readMember = ReadMakLine,
    .writeMember = WriteMakLine,
    .listsApiModule = MakListsApiModule,
    .trimsLines = true,
    .formsInSubfolders = false,
    .newFormsByDosPath = true,
    .apiModuleName = "",
    .apiModuleFile = "quorvapi.bas",
    .apiModulePlace = ApiModulePlace::FirstLine,
    .formOnlyProject = MakFormOnly,
};

const ProjectFormat kVbpProject{
    .extension = ".vbp",
    .openFilter = "*.vbp",
    .formExtension = ".frm",
    .companionExtension = ".vbw",
    .readMember = ReadVbpLine,
    .writeMember = WriteVbpLine,
    .listsApiModule = VbpListsApiModule,
    .trimsLines = false,
    .formsInSubfolders = true,
    .newFormsByDosPath = false,
    .apiModuleName = "QuorvaAPI",
    .apiModuleFile = "quorvapi.bas",
    .apiModulePlace = ApiModulePlace::AfterMembers,
    .formOnlyProject = VbpFormOnly,
};

}  // namespace quorva
