#include "codegen/caption_fit.h"

#include "basic/text.h"

namespace quorva {

namespace {

// A character's width in ems, at least its width in the bold sans-serif faces that stand in
// for Visual Basic's fonts (DejaVu Sans Bold is the widest of them).
double Ems(unsigned char c) {
  static constexpr std::string_view kNarrow = " .,:;'!|ijlI`";
  static constexpr std::string_view kSemi = "frt()[]{}-/\\\"*";
  static constexpr std::string_view kWide = "mwMW@%";
  if (kNarrow.find(static_cast<char>(c)) != std::string_view::npos)
    return 0.40;
  if (kSemi.find(static_cast<char>(c)) != std::string_view::npos)
    return 0.50;
  if (kWide.find(static_cast<char>(c)) != std::string_view::npos)
    return 1.05;
  if ((c >= 'A' && c <= 'Z') || c >= 0xC0)
    return 0.86;
  return 0.72;
}

bool FixedPitch(std::string_view fontName) {
  const std::string upper = UCase(fontName);
  for (std::string_view face : {"COURIER", "MONO", "FIXEDSYS", "TERMINAL"}) {
    if (upper.find(face) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

std::string CaptionLiteralText(std::string_view literal) {
  std::string_view text = literal;
  if (text.size() < 2 || text.front() != '"' || text.back() != '"')
    return std::string(text);
  text = text.substr(1, text.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"')
      ++i;
  }
  return out;
}

std::string WithoutAccessKeys(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size())
      ++i;
    else if (text[i] == '&')
      continue;
    out += text[i];
  }
  return out;
}

double GenerousCaptionWidth(std::string_view text, std::string_view fontName, double points) {
  const double em = points * 20;  // a point is 20 twips
  const bool fixed = FixedPitch(fontName);
  double ems = 0;
  for (char c : text)
    ems += fixed ? 0.62 : Ems(static_cast<unsigned char>(c));
  return ems * em;
}

bool CaptionMayNotFit(std::string_view captionLiteral, std::string_view fontName, double points,
                      double widthTwips) {
  const std::string shown = WithoutAccessKeys(CaptionLiteralText(captionLiteral));
  return !shown.empty() && GenerousCaptionWidth(shown, fontName, points) > widthTwips;
}

}  // namespace quorva
