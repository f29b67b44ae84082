// Caption-reference rewriting of arbitrary code lines for a set of removed labels: it never
// crashes, and a line that names none of the labels as a whole word (ignoring case) comes out
// byte for byte as it went in. The input's first line lists the labels, separated by commas
// (names that are not Basic identifiers, with an optional index, are passed over; without one,
// a few usual names stand in); every further line is a code line.
#include <cctype>

#include "fuzz_support.h"
#include "platform/lines.h"
#include "rewrite/caption_line_rewrite.h"

using namespace quorva;

namespace {

bool IsIdentifierCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The label's name without its index ("Label2" of "Label2(3)"), or empty when the text is not
// a label's name.
std::string_view LabelStem(std::string_view name) {
  const std::size_t open = name.find('(');
  const std::string_view stem = name.substr(0, open);
  if (stem.empty() || std::isalpha(static_cast<unsigned char>(stem.front())) == 0)
    return {};
  for (const char c : stem) {
    if (!IsIdentifierCharacter(c))
      return {};
  }
  if (open != std::string_view::npos) {
    const std::string_view index = name.substr(open + 1);
    if (index.size() < 2 || index.back() != ')')
      return {};
    for (const char c : index.substr(0, index.size() - 1)) {
      if (std::isdigit(static_cast<unsigned char>(c)) == 0)
        return {};
    }
  }
  return stem;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// True when the word occurs in the line with no identifier character on either side.
bool NamesWord(std::string_view line, std::string_view word) {
  for (std::size_t at = 0; at + word.size() <= line.size(); ++at) {
    if (SameIgnoringCase(line.substr(at, word.size()), word) &&
        (at == 0 || !IsIdentifierCharacter(line[at - 1])) &&
        (at + word.size() == line.size() || !IsIdentifierCharacter(line[at + word.size()])))
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Lines lines = SplitLines(fuzz::Bytes(data, size));
  if (lines.empty())
    return 0;
  std::vector<CaptionLabel> labels;
  std::vector<std::string_view> stems;
  std::string_view list = lines.front();
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    if (const std::string_view stem = LabelStem(name); !stem.empty()) {
      labels.push_back({std::string(name), "qV" + std::string(stem) + "_Caption$"});
      stems.push_back(stem);
    }
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  if (labels.empty()) {
    labels = {{"Label1", "qVLabel1_Caption$"},
              {"Label2(3)", "qVLabel23_Caption$"},
              {"lblTitle", "qVlblTitle_Caption$"}};
    stems = {"Label1", "Label2", "lblTitle"};
  }
  ScriptedDialogs dialogs(true);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const RewrittenLine rewritten = RewriteCaptionLine(dialogs, lines[i], labels);
    bool named = false;
    for (const std::string_view stem : stems)
      named = named || NamesWord(lines[i], stem);
    if (!named && (rewritten.text != lines[i] || rewritten.assignsDi))
      __builtin_trap();
  }
  return 0;
}
