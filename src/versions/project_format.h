// How a version's project file lists its members, and how Quorva edits it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorva {

enum class MemberKind {
  Form,
  Module,  // a code module (.bas)
  Class,   // a class module (.cls)
  // A file the project uses that Quorva copies and reads nothing of: a user control, property
  // page, user document, designer, related document or the resource file.
  Related,
  Other,  // every other line: settings, references, controls
};

// One line of a project file as its format reads it.
struct ProjectMember {
  MemberKind kind = MemberKind::Other;
  // A module's or class's name in the project, where the line gives one; a related file's key
  // as the line gives it ("UserControl").
  std::string name;
  // The member's file as the line names it, trimmed: a bare name, a path relative to the
  // project's folder ("\" or "/" between folders) or a full path. A .MAK line reads as its
  // trimmed text whatever its kind, so that a line is matched as a whole.
  std::string file;
};

// Where the line that lists the API declarations module goes in the new project.
enum class ApiModulePlace {
  FirstLine,     // before every other line
  AfterMembers,  // after the last form, module or class line (after a first Type= line when
                 // there is none)
};

// The binary files Visual Basic 5 and 6 keep beside a user control, property page, user
// document or designer (a related file at path): the same name with another extension.
std::vector<std::string> RelatedCompanions(const std::string& path);

struct ProjectFormat {
  std::string_view extension;      // of the project file, as Visual Basic writes it: ".MAK"
  std::string_view openFilter;     // the Open Project dialog's filter: "*.mak"
  std::string_view formExtension;  // of the new form's free name: ".FRM"
  // A file of the project's name beside it that a backup copies too (window positions);
  // empty when there is none.
  std::string_view companionExtension;

  // The member a line lists (kind Other for any other line).
  ProjectMember (*readMember)(std::string_view line);
  // The line that lists a member.
  std::string (*writeMember)(const ProjectMember& member);
  // True when the line lists the API declarations module, as a project made by an earlier
  // conversion does.
  bool (*listsApiModule)(std::string_view line);

  // True when a rewritten project file has every line trimmed; otherwise the lines that are
  // not rewritten are kept exactly as they were.
  bool trimsLines;
  // True when a form in a subfolder of the project's folder is converted where it lies, its
  // new form beside it; otherwise every form outside the folder itself is first copied into it.
  bool formsInSubfolders;
  // True when the new project names its new forms by their DOS paths (as Visual Basic 3 opens
  // them under Wine); otherwise by the chosen form's own path with the new form's name.
  bool newFormsByDosPath;
  // The API declarations module as the new project lists it.
  std::string_view apiModuleName;  // its name in the project, where lines give one
  std::string_view apiModuleFile;  // "quorvapi.bas"
  ApiModulePlace apiModulePlace;
  // The lines of the project made for a form opened without one: formFile as the form's line
  // names it, formName the name its Begin line gives it (empty when it gives none).
  std::vector<std::string> (*formOnlyProject)(std::string_view formFile, std::string_view formName);
};

extern const ProjectFormat kMakProject;
extern const ProjectFormat kVbpProject;

}  // namespace quorva
