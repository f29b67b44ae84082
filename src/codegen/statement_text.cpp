#include "codegen/statement_text.h"

#include "basic/text.h"

namespace quorva {

void AddStatement(std::string& text, int tabs, std::string_view statement) {
  AddLineAsIs(text, tabs, StripLineBreaks(statement));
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
