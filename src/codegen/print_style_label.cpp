#include "codegen/print_style_label.h"

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"
#include "codegen/caption_functions.h"
#include "codegen/label_finish.h"
#include "codegen/property_values.h"
#include "codegen/statement_text.h"
#include "codegen/sunken_border.h"

namespace quorva {

namespace {

// A margin that the Tag sets with "LM=n" or "TM=n" (the number after the "=" that follows the
// key); the margin is kept when the Tag does not name it or gives it no "=".
void ReadTagMargin(const std::string& upperTag, std::string_view key, float& margin) {
  const std::size_t p = InStr(upperTag, key);
  if (p == 0 || upperTag.size() <= p)
    return;
  const std::size_t q = InStr(upperTag, "=", p + 1);
  if (q == 0 || upperTag.size() <= q)
    return;
  margin = static_cast<float>(Val(Trim(Mid(upperTag, q + 1))));
}

}  // namespace

void EmitPrintStyleLabel(Application& app, LabelSettings& label, const LabelSurface& surface,
                         const std::string& paintFontText, const std::string& captionFontText) {
  const SurfaceProperties& sp = *surface.properties;
  const std::string& s = surface.qualifier;
  std::string paint = std::string(LB) + std::string(LB) + "'This code replaces " + label.name +
                      std::string(LB) + paintFontText;
  std::string body;
  const LabelNames names = NameConvertedLabel(app, label);
  const std::string right = NumberText(Val(label.left) + Val(label.width));
  const std::string bottom = NumberText(Val(label.top) + Val(label.height));
  const std::string box =
      s + "Line(" + label.left + ", " + label.top + ")-(" + right + ", " + bottom;
  const auto addBoth = [&](const std::string& statement) {
    AddStatement(paint, 1, statement);
    AddStatement(body, 1, statement);
  };
  const auto makeTextOpaque = [&] {
    addBoth(s + "FontTransparent = -1 'True");
    label.Changed(LabelProperty::FontTransparent) = true;
  };

  // Background.
  if (label.backStyle != 0 && label.backColor.size() > 2) {
    if (Val(sp.fontTransparent) != -1)
      makeTextOpaque();
    addBoth(box + "), " + label.backColor + ", BF 'fill label rectangle with color");
  }

  // Border; a bordered label's text keeps a pixel (15 twips) from the corner for each pixel
  // of the border.
  float leftMargin = 0;
  float topMargin = 0;
  const auto pixels = [&](int count, Axis axis) {
    return static_cast<float>(Val(
        ConvertTwipsToScale(std::to_string(15 * count), sp.scaleMode, app.twipsPerPixel, axis)));
  };
  if (label.borderStyle != 0 && label.sunkenBorder) {
    if (Val(sp.fontTransparent) != -1 && !label.Changed(LabelProperty::FontTransparent)) {
      makeTextOpaque();
    }
    const double across = Val(ConvertTwipsToScale(NumberText(app.twipsPerPixel, Digits::Single),
                                                  sp.scaleMode, app.twipsPerPixel, Axis::Across));
    const double down = Val(ConvertTwipsToScale(NumberText(app.twipsPerPixel, Digits::Single),
                                                sp.scaleMode, app.twipsPerPixel, Axis::Down));
    const double l = Val(label.left);
    const double t = Val(label.top);
    const double r = l + Val(label.width);
    const double b = t + Val(label.height);
    for (const std::string& statement :
         SunkenBorderStatements(s, {[&](int n) { return NumberText(l + n * across); },
                                    [&](int n) { return NumberText(t + n * down); },
                                    [&](int n) { return NumberText(r - n * across); },
                                    [&](int n) { return NumberText(b - n * down); }}))
      addBoth(statement);
    leftMargin = pixels(2, Axis::Across);
    topMargin = pixels(2, Axis::Down);
  } else if (label.borderStyle != 0) {
    if (Val(sp.fillStyle) != 1) {
      addBoth(s + "FillStyle = 1 'set transparent before box");
      label.Changed(LabelProperty::FillStyle) = true;
    }
    if (Val(sp.fontTransparent) != -1 && !label.Changed(LabelProperty::FontTransparent)) {
      makeTextOpaque();
    }
    addBoth(box + "), &H80000008&, B 'frame label rectangle with black");
    leftMargin = pixels(1, Axis::Across);
    topMargin = pixels(1, Axis::Down);
  }
  const std::string upperTag = UCase(Trim(label.tag));
  ReadTagMargin(upperTag, "LM", leftMargin);
  ReadTagMargin(upperTag, "TM", topMargin);

  // Horizontal position by alignment.
  if (label.alignFlag == "DT_RIGHT") {
    const std::string start =
        s + "CurrentX = " + NumberText(Val(label.left) - leftMargin, Digits::Single) + " + (" +
        label.width + " - (" + s + "TextWidth(";
    AddStatement(paint, 1, start + label.caption + "))) 'right aligned");
    AddStatement(body, 1, start + "NewCaption$))) 'right aligned");
  } else if (label.alignFlag == "DT_CENTER") {
    const std::string start = s + "CurrentX = " + label.left + " + (" +
                              NumberText(Val(label.width) / 2) + " - (" + s + "TextWidth(";
    AddStatement(paint, 1, start + label.caption + ") / 2)) 'centered");
    AddStatement(body, 1, start + "NewCaption$) / 2)) 'centered");
  } else {
    addBoth(s + "CurrentX = " + NumberText(Val(label.left) + leftMargin, Digits::Single));
  }
  addBoth(s + "CurrentY = " + NumberText(Val(label.top) + topMargin, Digits::Single) +
          " 'put caption at top of label");

  AddStatement(paint, 1, s + "Print " + label.caption + " 'display design-time caption");
  AddStatement(body, 1, s + "Print NewCaption$ 'display new caption");

  // The surface as it was.
  if (label.AnyChanged()) {
    const std::string heading = label.inPictureBox
                                    ? "'Reset PictureBox properties to previous values..."
                                    : "'Reset Form properties to previous values...";
    const std::string restores = RestoreStatements(label, surface);
    for (std::string* text : {&paint, &body}) {
      AddEmptyLine(*text);
      AddStatement(*text, 1, heading);
      *text += restores;
    }
  }

  if (!label.dataBound)
    app.conversion.generatedCode += paint;
  app.conversion.labelStyles[label.name] = "Print";
  const std::string function = NameCaptionFunction(app, names);
  WriteCaptionFunction(
      app, function,
      PrintCaption{names.rectName, label.caption, label.alignFlag, s, label.left, label.top,
                   label.width, label.height, leftMargin, captionFontText, body});
  AddRepositionCode(app, label, function);
}

}  // namespace quorva
