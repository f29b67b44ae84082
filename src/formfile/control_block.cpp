#include "formfile/control_block.h"

#include <algorithm>

#include "basic/text.h"
#include "formfile/property_block.h"
#include "formfile/property_line.h"

namespace quorva {

namespace {

// Whether the word's first occurrence in the text (ignoring case) begins within its first
// count characters: as InStr of the upper-cased text giving 1 to count.
bool FoundWithin(std::string_view text, std::string_view word, std::size_t count) {
  for (std::size_t at = 0; at < count && at < text.size(); ++at) {
    if (StartsWithIgnoreCase(text.substr(at), word))
      return true;
  }
  return false;
}

}  // namespace

std::string ReadIndexAhead(LineReader& form) {
  // The lines are looked at in place: this runs for every control of the form.
  while (!form.AtEnd()) {
    const std::string_view line = form.LineAt(form.Position());
    form.Seek(form.Position() + 1);
    // A property block (a Visual Basic 4 to 6 form as written) is passed over as a unit: its
    // lines are no Index and its EndProperty no End.
    if (BeginsPropertyBlock(line)) {
      SkipPropertyBlock(form);
      continue;
    }
    const std::string_view trimmed = TrimView(line);
    if (FoundWithin(trimmed, "INDEX", 3))
      return Trim(ReadPropertyValue(line));
    if (FoundWithin(trimmed, "END", 2))
      return {};
  }
  return {};
}

std::string ReadControlBlock(LineReader& form) {
  std::string block;
  std::string line;
  while (form.ReadLine(line)) {
    block += line;
    block += LB;
    if (BeginsPropertyBlock(line)) {
      // Kept whole: its EndProperty is not the control's End.
      const std::size_t first = form.Position();
      SkipPropertyBlock(form);
      for (std::size_t i = first; i < form.Position(); ++i) {
        block += form.LineAt(i);
        block += LB;
      }
      continue;
    }
    if (UpperTrimmed(line).starts_with("END"))
      return block;
  }
  return {};
}

namespace {
std::string WithoutLineBreaks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != '\r' && c != '\n')
      kept.push_back(c);
  }
  return kept;
}
}  // namespace

std::string ControlIndexSuffix(const std::string& blockText) {
  std::size_t start = 0;
  int blockDepth = 0;  // inside property blocks, whose lines are not the control's
  const std::string_view text = blockText;
  std::string cleaned;  // a piece without its breaks, where it holds more than its first CR
  while (start <= text.size()) {
    const std::size_t stop = std::min(text.find('\n', start), text.size());
    // Each piece after the first begins with the CR of the LB before it; looked at in place
    // when that is its only break.
    std::string_view piece = text.substr(start, stop - start);
    if (!piece.empty() && piece.front() == '\r')
      piece.remove_prefix(1);
    if (piece.find_first_of("\r\n") != std::string_view::npos) {
      cleaned = WithoutLineBreaks(piece);
      piece = cleaned;
    }
    const std::string_view line = TrimView(piece);
    if (BeginsPropertyBlock(line)) {
      ++blockDepth;
    } else if (EndsPropertyBlock(line) && blockDepth > 0) {
      --blockDepth;
    }
    const std::size_t equals = line.find('=');
    if (blockDepth == 0 && equals != std::string_view::npos &&
        EqualsIgnoreCase(TrimView(line.substr(0, equals)), "INDEX")) {
      return "(" + Trim(line.substr(equals + 1)) + ")";
    }
    start = stop + 1;
  }
  return {};
}

bool IsLabelLineOrShape(std::string_view control) {
  const std::string_view type = control.substr(0, control.find_first_of(" \t"));
  return EqualsIgnoreCase(type, "LABEL") || EqualsIgnoreCase(type, "LINE") ||
         EqualsIgnoreCase(type, "SHAPE");
}

}  // namespace quorva
