#include "preview/draw_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorva::preview {

namespace {

// One displayed line: its text and the position of the underlined character, if any.
struct TextLine {
  std::string text;
  std::optional<std::size_t> underlined;
};

// Removes the prefix characters of one line: "&x" shows x underlined, "&&" shows "&".
TextLine WithoutPrefixes(std::string_view line) {
  TextLine out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '&' && i + 1 < line.size()) {
      ++i;
      if (line[i] != '&')
        out.underlined = out.text.size();
    } else if (line[i] == '&') {
      continue;  // a final "&" prefixes nothing
    }
    out.text += line[i];
  }
  return out;
}

std::vector<std::string> Paragraphs(std::string_view text, bool singleLine) {
  std::vector<std::string> paragraphs(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!singleLine && (c == '\r' || c == '\n')) {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += c;
    }
  }
  return paragraphs;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

// Breaks a paragraph between words so that each line fits width; a word wider than the
// width stands on a line of its own. Blanks at a break are dropped.
std::vector<std::string> BreakWords(PixelCanvas& canvas, const FontSpec& font,
                                    const std::string& paragraph, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < paragraph.size()) {
    std::size_t end = i;
    while (end < paragraph.size() && paragraph[end] != ' ')
      ++end;
    while (end < paragraph.size() && paragraph[end] == ' ')
      ++end;
    const std::string word = paragraph.substr(i, end - i);
    const std::string candidate = line + word;
    const auto shown = WithoutPrefixes(WithoutTrailingBlanks(candidate)).text;
    if (!line.empty() && canvas.TextWidth(font, shown) > width) {
      lines.emplace_back(WithoutTrailingBlanks(line));
      line = word;
    } else {
      line = candidate;
    }
    i = end;
  }
  lines.emplace_back(WithoutTrailingBlanks(line));
  return lines;
}

}  // namespace

int DrawTextInRect(PixelCanvas& canvas, const FontSpec& font, std::string_view text,
                   PixelRect& rect, unsigned format, const TextColours& colours) {
  const bool singleLine = (format & dt::kSingleLine) != 0;
  const bool wordBreak = (format & dt::kWordBreak) != 0 && !singleLine;
  std::vector<TextLine> lines;
  for (const std::string& paragraph : Paragraphs(text, singleLine)) {
    if (!wordBreak) {
      lines.push_back((format & dt::kNoPrefix) ? TextLine{paragraph, {}}
                                               : WithoutPrefixes(paragraph));
      continue;
    }
    for (const std::string& line : BreakWords(canvas, font, paragraph, rect.Width()))
      lines.push_back((format & dt::kNoPrefix) ? TextLine{line, {}} : WithoutPrefixes(line));
  }

  const FontMetrics metrics = canvas.Metrics(font);
  const int lineHeight =
      metrics.height + ((format & dt::kExternalLeading) ? metrics.externalLeading : 0);
  const int textHeight = lineHeight * static_cast<int>(lines.size());
  std::vector<int> widths;
  int widest = 0;
  for (const TextLine& line : lines) {
    widths.push_back(canvas.TextWidth(font, line.text));
    widest = std::max(widest, widths.back());
  }
  if (format & dt::kCalcRect) {
    rect.right = rect.left + widest;
    rect.bottom = rect.top + textHeight;
    return textHeight;
  }

  int y = rect.top;
  if (singleLine && (format & dt::kVCenter))
    y = rect.top + (rect.Height() - lineHeight) / 2;
  else if (singleLine && (format & dt::kBottom))
    y = rect.bottom - lineHeight;
  if (!(format & dt::kNoClip))
    canvas.SetClip(rect);
  for (std::size_t i = 0; i < lines.size(); ++i, y += lineHeight) {
    int x = rect.left;
    if (format & dt::kRight)
      x = rect.right - widths[i];
    else if (format & dt::kCenter)
      x = rect.left + (rect.Width() - widths[i]) / 2;
    canvas.Text(font, {x, y}, lines[i].text, colours.text, colours.background);
    if (const auto at = lines[i].underlined) {
      const int from = x + canvas.TextWidth(font, std::string_view(lines[i].text).substr(0, *at));
      const int to = x + canvas.TextWidth(font, std::string_view(lines[i].text).substr(0, *at + 1));
      const int under = y + metrics.ascent + 1;
      canvas.FillRect({from, under, to, under + 1}, {FillPattern::Solid, colours.text},
                      RasterOp::CopyPen);
    }
  }
  if (!(format & dt::kNoClip))
    canvas.SetClip(std::nullopt);
  return textHeight;
}

}  // namespace quorva::preview
