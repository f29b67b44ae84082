#include "formfile/property_block.h"

#include "basic/text.h"

namespace quorva {

namespace {

// The keyword at the start of the line's text, standing alone or before a blank.
bool BeginsWithKeyword(std::string_view line, std::string_view keyword) {
  const std::string_view text = LTrimView(line);
  if (!StartsWithIgnoreCase(text, keyword))
    return false;
  if (text.size() == keyword.size())
    return true;
  const char after = text[keyword.size()];
  return after == ' ' || after == '\t' || after == '\r' || after == '\n';
}

}  // namespace

bool BeginsPropertyBlock(std::string_view line) {
  return BeginsWithKeyword(line, "BEGINPROPERTY");
}

bool EndsPropertyBlock(std::string_view line) {
  return BeginsWithKeyword(line, "ENDPROPERTY");
}

std::string_view PropertyBlockName(std::string_view line) {
  std::string_view rest = LTrimView(LTrimView(line).substr(13));
  const std::size_t stop = rest.find_first_of(" \t{");
  return stop == std::string_view::npos ? rest : rest.substr(0, stop);
}

void SkipPropertyBlock(LineReader& form) {
  int depth = 1;
  while (!form.AtEnd()) {
    const std::string_view line = form.LineAt(form.Position());
    form.Seek(form.Position() + 1);
    if (BeginsPropertyBlock(line)) {
      ++depth;
    } else if (EndsPropertyBlock(line) && --depth == 0) {
      return;
    }
  }
}

}  // namespace quorva
