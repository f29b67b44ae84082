#include "codegen/statement_text.h"

#include "basic/text.h"

namespace quorva {

void AddStatement(std::string& text, int tabs, std::string_view statement) {
  // StripLineBreaks appended in place: the trimmed statement without its CR and LF bytes.
  const std::string_view trimmed = TrimView(statement);
  text.append(static_cast<std::size_t>(tabs), Tab);
  std::size_t start = 0;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    if (trimmed[i] == '\r' || trimmed[i] == '\n') {
      text.append(trimmed.substr(start, i - start));
      start = i + 1;
    }
  }
  text.append(trimmed.substr(start));
  text += LB;
}

void AddLineAsIs(std::string& text, int tabs, std::string_view statement) {
  text.append(static_cast<std::size_t>(tabs), Tab);
  text += statement;
  text += LB;
}

void AddEmptyLine(std::string& text) {
  text += LB;
}

}  // namespace quorva
