// Windows built from a table of their controls: kind, name, rectangle in twips, caption and
// font, turned into widgets at the measured twips per pixel. The names become the widgets'
// objectNames, so that tests and screenshots find each control by its name.
#pragma once

#include <QRect>
#include <QWidget>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QFont;
class QLabel;

namespace quorva {

enum class ControlKind {
  Label,
  CommandButton,
  ListBox,
  CheckBox,
  OptionButton,
  TextBox,
  Frame,       // a captioned group frame
  PictureBox,  // a plain surface the window draws on
  VScrollBar,
  HScrollBar,
};

// A rectangle as Basic gives a control's Left, Top, Width and Height.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct FontSpec {
  std::string_view name;
  float size = 8.25f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Looks that a control's table entry can ask for, combined with |.
enum ControlStyle : unsigned {
  kPlain = 0,
  kCentred = 1,          // the caption is centred
  kAutoSize = 2,         // the label is as large as its caption (width and height unused)
  kTransparent = 4,      // the label shows what lies behind it
  kWhiteBackground = 8,  // a list or text box on white
  kDefaultButton = 16,   // Enter presses it
  kOneLine = 32,         // the label keeps its caption on one line (FitCaption)
};

struct ControlSpec {
  ControlKind kind;
  std::string_view name;
  TwipsRect rect;
  std::string_view caption;  // Windows-1252; "&" marks the access letter
  std::optional<FontSpec> font = std::nullopt;
  unsigned style = kPlain;
};

// Twips in pixels at the screen's twips per pixel, rounded to the nearest pixel.
int TwipsToPixels(int twips, float twipsPerPixel);
QRect TwipsToPixels(const TwipsRect& rect, float twipsPerPixel);

// The Qt font of a Basic font; the font names of Windows resolve through the substitutes of
// InstallFontSubstitutes.
QFont FontOf(const FontSpec& font);

// The font a window of the program uses where a control names none: MS Sans Serif 8.25 bold.
FontSpec DefaultWindowFont();

// Maps the Windows font names the windows use (MS Sans Serif, Small Fonts, MS Serif) to fonts
// this system has. Call once, after the application object exists.
void InstallFontSubstitutes();

// The controls of a window, by name.
class Controls {
 public:
  void Add(std::string_view name, QWidget* widget) { widgets_[std::string(name)] = widget; }
  // The control with the name, as the type its kind builds; null for another name or type.
  template <typename T = QWidget>
  T* Get(std::string_view name) const {
    const auto found = widgets_.find(std::string(name));
    return found == widgets_.end() ? nullptr : qobject_cast<T*>(found->second);
  }

 private:
  std::map<std::string, QWidget*> widgets_;
};

// Builds each control of the table as a child of parent. A list or text box is kept inside the
// parent's height (set the parent's size first) so that its frame shows.
Controls BuildControls(QWidget& parent, std::span<const ControlSpec> table, float twipsPerPixel);

// Makes the named controls follow one another in this order when Tab moves the focus.
void SetTabOrder(const Controls& controls, std::initializer_list<std::string_view> names);

// Gives a dialog with a fixed single border the inner size its outer size in twips leaves (a
// one-pixel border and the caption bar), at the outer position, and fixes that size.
void PlaceFixedDialog(QWidget& dialog, const TwipsRect& outer, float twipsPerPixel);

// Keeps the label's text on one line: where this system's font makes it wider than the label,
// which was laid out for a narrower Windows font, its letters are drawn closer together (down
// to 80 per cent of their spacing). Call again after the text changes.
void FitCaption(QLabel& label);

// Fixes a window's inner area (the area its controls lie in) at the size in twips.
void FixInnerSize(QWidget& window, int widthTwips, int heightTwips, float twipsPerPixel);

}  // namespace quorva
