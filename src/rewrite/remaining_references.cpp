#include "rewrite/remaining_references.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>

#include "basic/text.h"
#include "conversion/routine_names.h"
#include "platform/dos_paths.h"
#include "rewrite/basic_line_layout.h"
#include "rewrite/name_search.h"
#include "versions/project_format.h"

namespace quorva {

namespace {

constexpr std::size_t kShownInMessage = 20;

std::string TrimBlanksAndTabs(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The bare name of a selected entry: no type word, container or index ("Label Pic1.Label2(3)"
// gives Label2), upper-cased.
std::string BareName(const std::string& entry) {
  std::string name = StripContainerQualifier(entry);
  if (const std::size_t blank = name.find(' '); blank != std::string::npos)
    name.erase(0, blank + 1);
  return UCase(Trim(name.substr(0, name.find('('))));
}

// The number of lines up to and including the End line that closes the form's own Begin block
// (nesting counted as the caption rewriting counts it); 0 when the file has no such block.
std::size_t DescriptionLength(const LineReader& lines) {
  int depth = 0;
  bool started = false;
  for (std::size_t i = 0; i < lines.LineCount(); ++i) {
    const std::string upper = UCase(LTrim(lines.LineAt(i)));
    if (upper.starts_with("BEGIN ")) {
      ++depth;
      started = true;
    } else if (upper.starts_with("END") && !upper.starts_with("ENDPROPERTY")) {
      --depth;
    }
    if (started && depth == 0)
      return i + 1;
  }
  return 0;
}

// The names (upper-cased) of the controls the description block still holds.
std::set<std::string> ControlsOnForm(const LineReader& lines, std::size_t descriptionLength) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < descriptionLength; ++i) {
    const std::string trimmed = Trim(lines.LineAt(i));
    if (!StartsWithIgnoreCase(trimmed, "BEGIN "))
      continue;
    const std::string rest = Trim(Mid(trimmed, 7));
    const std::size_t blank = rest.find(' ');
    if (blank != std::string::npos)
      names.insert(UCase(Trim(rest.substr(blank + 1))));
  }
  return names;
}

// How a reference must be qualified to reach the converted form's controls from a file.
struct Reach {
  std::string formName;  // upper-cased
  bool unqualified;      // the new form's own code: a bare name or Me reaches them too
};

// True when the name at [start, end) of the line, an identifier in code, is a removed
// control as reach sees it.
bool ReachesControl(std::string_view line, std::size_t start, std::size_t end, const Reach& reach) {
  if (end < line.size() && IsIdentifierOrSuffixChar(line[end]))
    return false;  // a type suffix makes another identifier
  if (start == 0 || (line[start - 1] != '.' && line[start - 1] != '!'))
    return reach.unqualified;
  std::size_t qualifier = start - 1;
  while (qualifier > 0 && IsIdentifierChar(line[qualifier - 1]))
    --qualifier;
  const std::string owner = UCase(line.substr(qualifier, start - 1 - qualifier));
  return owner == reach.formName || (reach.unqualified && owner == "ME");
}

// The removed controls' names (upper-cased), looked up by the words of every code line.
class RemovedNames {
 public:
  explicit RemovedNames(const std::set<std::string>& names)
      : names_(names.begin(), names.end()), search_(Views(names)) {
    for (const std::string& name : names) {
      shortest_ = std::min(shortest_, name.size());
      longest_ = std::max(longest_, name.size());
    }
    for (int code = 0; code < 256; ++code) {
      const char upper = UpperChar(static_cast<char>(code));
      startsName_[static_cast<std::size_t>(code)] = std::any_of(
          names.begin(), names.end(),
          [&](const std::string& name) { return !name.empty() && name.front() == upper; });
    }
  }
  // True when the text holds one of the names anywhere, ignoring case (also inside a word).
  bool AnyIn(std::string_view text) const { return search_.AnyIn(text); }
  // True when the word, upper-cased, is one of the names.
  bool Contains(std::string_view word) const {
    // Most words of code begin with a letter no name begins with.
    if (word.size() < shortest_ || word.size() > longest_ ||
        !startsName_[static_cast<unsigned char>(word.front())])
      return false;
    upper_.assign(word);
    for (char& c : upper_)
      c = UpperChar(c);
    return names_.contains(upper_);
  }

 private:
  static std::vector<std::string_view> Views(const std::set<std::string>& names) {
    return std::vector<std::string_view>(names.begin(), names.end());
  }

  std::unordered_set<std::string> names_;
  NameSearch search_;
  std::array<bool, 256> startsName_{};  // the bytes whose upper case begins a name
  std::size_t shortest_ = std::string::npos;
  std::size_t longest_ = 0;
  mutable std::string upper_;  // kept, so that looking a word up allocates nothing
};

// True when the line names one of the removed controls in its code.
bool NamesRemovedControl(std::string_view line, const RemovedNames& removed, const Reach& reach) {
  std::optional<LineLayout> layout;
  for (std::size_t i = 0; i < line.size();) {
    if (!IsIdentifierChar(line[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && IsIdentifierChar(line[end]))
      ++end;
    // Most words are no control's name: the layout is worked out only for a candidate.
    if (IsLetter(line[i]) && removed.Contains(line.substr(i, end - i))) {
      if (!layout)
        layout = AnalyseLine(line);
      if (layout->code[i] && ReachesControl(line, i, end, reach))
        return true;
    }
    i = end;
  }
  return false;
}

// The name a record gives the file: relative to the project directory when it lies there.
std::string DisplayName(const std::string& path, const std::string& projectDir) {
  namespace fs = std::filesystem;
  const fs::path relative = fs::path(path).lexically_relative(fs::path(projectDir));
  const std::string text = relative.string();
  if (text.empty() || text.starts_with(".."))
    return path;
  return text;
}

// Appends a record for each line from first on that names a removed control.
void ScanLines(const LineReader& lines, std::size_t first, const CopiedLines* copied,
               const RemovedNames& removed, const Reach& reach, const std::string& displayName,
               std::vector<std::string>& records) {
  for (std::size_t i = first; i < lines.LineCount(); ++i) {
    if (copied != nullptr && !copied->IsCopied(i))
      continue;
    const std::string_view line = lines.LineAt(i);
    // Most lines hold no removed name at all, which one walk of the line tells.
    if (!removed.AnyIn(line))
      continue;
    if (NamesRemovedControl(line, removed, reach))
      records.push_back(displayName + ":" + std::to_string(i + 1) + ": " + TrimBlanksAndTabs(line));
  }
}

bool IsBinary(const LineReader& lines) {
  for (const std::string_view line : lines.LineViews()) {
    if (line.find('\0') != std::string_view::npos)
      return true;
  }
  return false;
}

// The native paths of the forms, modules and classes the project file lists, in its order.
std::vector<std::string> ProjectFiles(Application& app, const std::string& projectPath) {
  std::vector<std::string> paths;
  const FileResult<LineReader> project = OpenForInput(app.platform.files, projectPath);
  if (!project.ok())
    return paths;
  const ProjectFormat& format = app.project.version->project;
  for (const std::string& line : project.value.AllLines()) {
    const ProjectMember member = format.readMember(line);
    // Related files (user controls, the resource file) are no code that names the form's
    // labels the way its forms, modules and classes do.
    if (member.kind == MemberKind::Other || member.kind == MemberKind::Related ||
        member.file.empty())
      continue;
    const std::string& entry = member.file;
    if (const std::optional<std::string> path =
            DosToNativePath(entry, app.project.projectDir, app.platform.drives)) {
      paths.push_back(*path);
    }
  }
  return paths;
}

std::vector<std::string> Find(Application& app, const ConvertedForm& form,
                              const CopiedLines* copied, const std::string& newProjectPath) {
  const std::string& newFormPath = form.newForm.path;
  Files& files = app.platform.files;
  const std::string& dir = app.project.projectDir;
  std::vector<std::string> records;
  const FileResult<LineReader> newForm = OpenForInput(files, newFormPath);
  if (!newForm.ok())
    return records;
  const LineReader& formLines = newForm.value;
  const std::size_t description = DescriptionLength(formLines);

  // A control array keeps its name while any element stays on the form.
  std::set<std::string> removed;
  for (const std::string& entry : form.controls)
    removed.insert(BareName(entry));
  for (const std::string& kept : ControlsOnForm(formLines, description))
    removed.erase(kept);
  removed.erase("");
  if (removed.empty())
    return records;
  const RemovedNames removedNames(removed);

  std::string formName = form.formPrefix;
  if (!formName.empty() && formName.back() == '.')
    formName.pop_back();
  Reach reach{UCase(formName), true};
  ScanLines(formLines, description, copied, removedNames, reach, DisplayName(newFormPath, dir),
            records);
  if (newProjectPath.empty())
    return records;

  // Elsewhere only a reference through the form's name reaches its controls.
  reach.unqualified = false;
  std::set<std::string> passedOver = {files.ActualPath(newFormPath),
                                      files.ActualPath(dir + form.formFile)};
  for (const std::string& path : ProjectFiles(app, newProjectPath)) {
    const std::string actual = files.ActualPath(path);
    if (!passedOver.insert(actual).second ||
        UCase(std::filesystem::path(actual).filename().string()) == "QUORVAPI.BAS") {
      continue;
    }
    const FileResult<LineReader> file = OpenForInput(files, actual);
    if (!file.ok() || IsBinary(file.value))
      continue;
    const bool isForm = UCase(Right(actual, 4)) == ".FRM";
    ScanLines(file.value, isForm ? DescriptionLength(file.value) : 0, nullptr, removedNames, reach,
              DisplayName(actual, dir), records);
  }
  return records;
}

}  // namespace

std::vector<std::string> FindRemainingReferences(Application& app, const std::string& newFormPath,
                                                 const CopiedLines* copied,
                                                 const std::string& newProjectPath) {
  ConvertedForm form{app.project.formFile, ChosenFormEntry(app.project), app.conversion.formPrefix,
                     app.conversion.selectedControls, NewForm{{}, newFormPath, {}}};
  return Find(app, form, copied, newProjectPath);
}

std::vector<std::string> FindRemainingReferences(Application& app, const ConvertedForm& form,
                                                 const std::string& newProjectPath) {
  return Find(app, form, &form.newForm.copied, newProjectPath);
}

std::string RemainingReferencesMessage(const std::vector<std::string>& references) {
  if (references.empty())
    return {};
  const std::size_t count = references.size();
  std::string text = count == 1 ? "1 line of the new project still names a control that was "
                                  "converted into code and removed."
                                : std::to_string(count) +
                                      " lines of the new project still name controls that were "
                                      "converted into code and removed.";
  text += LB;
  text += "Re-work them before you run the new project:";
  text += LB;
  for (std::size_t i = 0; i < count && i < kShownInMessage; ++i) {
    text += LB;
    text += references[i];
  }
  if (count > kShownInMessage) {
    text += LB;
    text += LB;
    text += "(the first " + std::to_string(kShownInMessage) + " of " + std::to_string(count) +
            " are shown)";
  }
  return text;
}

void ShowRemainingReferences(Dialogs& dialogs, const std::vector<std::string>& references) {
  if (!references.empty())
    dialogs.Message(RemainingReferencesMessage(references));
}

}  // namespace quorva
