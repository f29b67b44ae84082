#include "conversion/routine_names.h"

#include <vector>

#include "basic/procedure_words.h"
#include "basic/text.h"
#include "formfile/form_open.h"

namespace quorva {

namespace {

// MakeUniqueRoutineName over lines of any kind of text.
template <typename LineRange>
std::string MakeUniqueName(std::string_view header, const LineRange& lines) {
  const std::string base = Trim(header);
  // Every candidate begins with the base, so only the lines that begin with it can take one:
  // they are found in one pass, and each later candidate is tried on them alone.
  std::vector<std::string_view> starts;
  for (const std::string_view line : lines) {
    // A Static (or Private, Public, Friend) procedure's head names its procedure as any other.
    const std::string_view text = WithoutProcedureWords(line);
    if (!text.empty() && StartsWithIgnoreCase(text, base))
      starts.push_back(text);
  }
  std::string candidate = base;
  int counter = 0;
  // Each time a line takes the candidate, the next number is tried from the first line again.
  // The candidate never ends in a blank, so a line's trailing blanks cannot decide the test.
  for (bool taken = true; taken;) {
    taken = false;
    for (const std::string_view start : starts) {
      if (StartsWithIgnoreCase(start, candidate)) {
        candidate = base + std::to_string(++counter);
        taken = true;
        break;
      }
    }
  }
  return candidate;
}

}  // namespace

std::string MakeUniqueRoutineName(Platform& platform, std::string_view header,
                                  const std::string& path) {
  FileResult<LineReader> file = OpenForInput(platform.files, path);
  if (!file.ok()) {
    EndForUnopenableFile(platform, file.error,
                         "Not able to open a file to get good procedure name.", path);
  }
  return MakeUniqueName(header, file.value.LineViews());
}

std::string MakeUniqueRoutineName(std::string_view header, const Lines& lines) {
  return MakeUniqueName(header, lines);
}

std::string StripContainerQualifier(std::string_view text) {
  const auto point = text.find('.');
  if (point == std::string_view::npos)
    return Trim(text);
  const auto blank = text.find(' ');
  const std::string_view head =
      blank == std::string_view::npos ? std::string_view() : text.substr(0, blank + 1);
  return std::string(head) + std::string(text.substr(point + 1));
}

std::string ControlKey(std::string_view text) {
  std::string key;
  for (const char c : Trim(text)) {
    if (c != ' ' || (!key.empty() && key.back() != ' '))
      key.push_back(c);
  }
  return key;
}

}  // namespace quorva
