#include "preview/form_tree.h"

#include "basic/text.h"
#include "formfile/property_line.h"

namespace quorva::preview {

namespace {

std::string FirstWord(std::string_view upperTrimmed) {
  const auto blank = upperTrimmed.find(' ');
  return std::string(upperTrimmed.substr(0, blank));
}

// The type and name of a Begin line's rest ("Label Label1").
FormBlock BlockFromBegin(const std::string& trimmed) {
  FormBlock block;
  const std::string rest = Trim(trimmed.substr(5));
  const auto blank = rest.find(' ');
  block.type = rest.substr(0, blank);
  if (blank != std::string::npos)
    block.name = Trim(rest.substr(blank + 1));
  return block;
}

}  // namespace

std::optional<std::string> FormBlock::Property(std::string_view upperName) const {
  for (const auto& [key, value] : properties) {
    if (key == upperName)
      return value;
  }
  return std::nullopt;
}

std::string FormBlock::QualifiedName() const {
  return index.empty() ? name : name + "(" + index + ")";
}

std::optional<FormBlock> ReadFormTree(const Lines& lines) {
  std::vector<FormBlock> open;
  for (const std::string& line : lines) {
    const std::string trimmed = Trim(line);
    const std::string upper = UCase(trimmed);
    const std::string word = FirstWord(upper);
    if (word == "BEGIN") {
      FormBlock block = BlockFromBegin(trimmed);
      if (open.empty() && UCase(block.type) != "FORM" && UCase(block.type) != "MDIFORM")
        continue;
      open.push_back(std::move(block));
    } else if (open.empty()) {
      continue;
    } else if (word == "END") {
      FormBlock done = std::move(open.back());
      open.pop_back();
      if (open.empty())
        return done;
      open.back().children.push_back(std::move(done));
    } else if (!trimmed.empty()) {
      const auto equals = trimmed.find('=');
      if (equals == std::string::npos)
        continue;
      const std::string key = UCase(Trim(trimmed.substr(0, equals)));
      const std::string value = ReadPropertyValue(trimmed);
      if (key == "INDEX")
        open.back().index = Trim(StripParentheses(value));
      open.back().properties.emplace_back(key, value);
    }
  }
  // A form whose block does not end is taken as far as it goes.
  while (open.size() > 1) {
    FormBlock done = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(done));
  }
  if (open.empty())
    return std::nullopt;
  return std::move(open.front());
}

}  // namespace quorva::preview
