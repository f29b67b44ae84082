// A Basic drawing object (the code view's picture box, a printer page): a drawing position,
// a font, a colour and a pen, in twips.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorva {

// A Basic colour: &HBBGGRR, or a system colour as &H80000000 plus the colour's index.
using BasicColor = std::uint32_t;
inline constexpr BasicColor kBlack = 0x000000;
inline constexpr BasicColor kWhite = 0xFFFFFF;
inline constexpr BasicColor kDarkGreen = 0x008000;
inline constexpr BasicColor kWindowBackground = 0x80000005;
inline constexpr BasicColor kWindowText = 0x80000008;

// How lines combine with what is already drawn (Basic's DrawMode values).
enum class DrawMode { CopyPen = 13, Invert = 6, XorPen = 7 };

struct SurfaceFont {
  std::string name = "MS Sans Serif";
  float size = 8.25f;  // points
  bool bold = true;
  bool italic = false;
  friend bool operator==(const SurfaceFont&, const SurfaceFont&) = default;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // The drawing area's inner size, twips.
  virtual float ScaleWidth() const = 0;
  virtual float ScaleHeight() const = 0;

  float CurrentX() const { return currentX_; }
  float CurrentY() const { return currentY_; }
  void SetCurrentX(float x) { currentX_ = x; }
  void SetCurrentY(float y) { currentY_ = y; }

  const SurfaceFont& Font() const { return font_; }
  const std::string& FontName() const { return font_.name; }
  float FontSize() const { return font_.size; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  void SetFont(const SurfaceFont& font) { font_ = font; }
  void SetFontName(std::string_view name) { font_.name = std::string(name); }
  void SetFontSize(float size) { font_.size = size; }
  void SetFontBold(bool bold) { font_.bold = bold; }
  void SetFontItalic(bool italic) { font_.italic = italic; }

  BasicColor ForeColor() const { return foreColor_; }
  void SetForeColor(BasicColor color) { foreColor_ = color; }
  // The pen's width in device pixels (a printer's as they look at 300 dots per inch).
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int width) { drawWidth_ = width; }
  DrawMode GetDrawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
  // A Tab that Print draws moves on to the next multiple of this many blanks.
  int TabBlanks() const { return tabBlanks_; }
  void SetTabBlanks(int blanks) { tabBlanks_ = blanks; }

  // The size of the text in the current font, twips; Tabs, CR and LF measure nothing. The
  // height is that of one line, whatever the text.
  virtual float TextWidth(std::string_view text) = 0;
  virtual float TextHeight(std::string_view text) = 0;

  // Draws the text from CurrentX, CurrentY (the top of the line) in the fore colour, then
  // moves to the start of the next line: CurrentX = 0, CurrentY + TextHeight.
  void Print(std::string_view text);
  // Draws a line with the pen in the colour; its end becomes the current position.
  void Line(float x1, float y1, float x2, float y2, BasicColor color);
  void Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, foreColor_); }
  // Clears the area to its background; CurrentX = CurrentY = 0.
  void Cls();

 protected:
  // The text on one line at (x, y), twips; CR and LF are not drawn, a Tab moves on to the
  // next tab stop (every TabBlanks blanks from x).
  virtual void DrawText(std::string_view text, float x, float y) = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2, BasicColor color) = 0;
  virtual void Clear() = 0;

 private:
  float currentX_ = 0;
  float currentY_ = 0;
  SurfaceFont font_;
  BasicColor foreColor_ = kWindowText;
  int drawWidth_ = 1;
  DrawMode drawMode_ = DrawMode::CopyPen;
  int tabBlanks_ = 8;
};

}  // namespace quorva
