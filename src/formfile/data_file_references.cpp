#include "formfile/data_file_references.h"

#include "basic/text.h"
#include "formfile/property_block.h"

namespace quorva {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The line with its reference to oldName renamed; unchanged when it holds none.
std::string RenameInLine(std::string_view line, std::string_view oldName,
                         std::string_view newName) {
  std::size_t at = line.find('=');
  if (at == std::string_view::npos)
    return std::string(line);
  ++at;
  while (at < line.size() && IsBlank(line[at]))
    ++at;
  // A text kept in the data file is written $"FORM1.FRX":0000.
  if (at < line.size() && line[at] == '$')
    ++at;
  const bool quoted = at < line.size() && line[at] == '"';
  const std::size_t nameStart = quoted ? at + 1 : at;
  std::size_t after = nameStart + oldName.size();
  if (after > line.size() || !EqualsIgnoreCase(line.substr(nameStart, oldName.size()), oldName))
    return std::string(line);
  if (quoted) {
    if (after >= line.size() || line[after] != '"')
      return std::string(line);
    ++after;
  }
  if (after >= line.size() || line[after] != ':')
    return std::string(line);
  return std::string(line.substr(0, nameStart)) + std::string(newName) +
         std::string(line.substr(nameStart + oldName.size()));
}

}  // namespace

std::string RenameDataFileReferences(std::string_view form, std::string_view oldName,
                                     std::string_view newName) {
  std::string result;
  result.reserve(form.size());
  int depth = 0;
  bool inDescription = true;
  while (!form.empty()) {
    const std::size_t newline = form.find('\n');
    const std::size_t length = newline == std::string_view::npos ? form.size() : newline + 1;
    const std::string_view line = form.substr(0, length);
    form.remove_prefix(length);
    if (!inDescription) {
      result += line;
      continue;
    }
    const std::string upper = UCase(LTrim(line));
    // A property block's lines are properties of its control; its EndProperty ends nothing.
    if (BeginsPropertyBlock(upper) || EndsPropertyBlock(upper)) {
      result += line;
      continue;
    }
    if (upper.starts_with("BEGIN ")) {
      ++depth;
    } else if (upper.starts_with("END") && depth > 0) {
      // The End that closes the form's own block ends the description.
      inDescription = --depth > 0;
    }
    result += depth > 0 ? RenameInLine(line, oldName, newName) : std::string(line);
  }
  return result;
}

}  // namespace quorva
