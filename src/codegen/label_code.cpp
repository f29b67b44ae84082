#include "codegen/label_code.h"

#include <array>

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"
#include "codegen/api_names.h"
#include "codegen/caption_fit.h"
#include "codegen/caption_functions.h"
#include "codegen/label_finish.h"
#include "codegen/label_settings.h"
#include "codegen/picture_surface.h"
#include "codegen/pixel_scale.h"
#include "codegen/print_style_label.h"
#include "codegen/property_values.h"
#include "codegen/statement_text.h"
#include "codegen/sunken_border.h"
#include "codegen/three_d.h"
#include "formfile/property_line.h"
#include "versions/form_defaults.h"

namespace quorva {

namespace {

// The buffers of one label: its paint text and the two halves of its caption function.
struct LabelTexts {
  std::string paintIntro;  // the "'This code replaces" line
  std::string paint;       // everything after it
  std::string head;
  std::string body;
};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Properties that drawn text cannot have, with the words of their warning.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kUnconvertible = {{
    {"DRAGICON", " has a specified DragIcon: "},
    {"DRAGMODE", " has a specified DragMode: "},
    {"ENABLED", " has specified Enabled: "},
    {"LINKITEM", " has a specified LinkItem: "},
    {"LINKMODE", " has a specified LinkMode: "},
    {"LINKTIMEOUT", " has a specified LinkTimeOut: "},
    {"LINKTOPIC", " has a specified LinkTopic: "},
    {"MOUSEPOINTER", " has a specified MousePointer: "},
    {"VISIBLE", " has Visible = "},
    {"TOOLTIPTEXT", " has a specified ToolTipText: "},  // Visual Basic 4 to 6
}};

// The truth-value font properties: their key, the word of their statement, the surface field.
struct FontFlag {
  std::string_view key;
  std::string_view word;
  LabelProperty property;
  std::string SurfaceProperties::*field;
};
constexpr std::array<FontFlag, 4> kFontFlags = {{
    {"FONTBOLD", "FontBold", LabelProperty::FontBold, &SurfaceProperties::fontBold},
    {"FONTITALIC", "FontItalic", LabelProperty::FontItalic, &SurfaceProperties::fontItalic},
    {"FONTSTRIKETHRU", "FontStrikeThru", LabelProperty::FontStrikeThru,
     &SurfaceProperties::fontStrikeThru},
    {"FONTUNDERLINE", "FontUnderLine", LabelProperty::FontUnderline,
     &SurfaceProperties::fontUnderline},
}};

void Warn(Application& app, const LabelSettings& label, std::string_view words,
          const std::string& value) {
  app.platform.dialogs.Message(label.name + std::string(words) + value + "." + std::string(LB) +
                               std::string(LB) + "This property will not convert to code.");
}

std::string Coordinate(const std::string& value, const SurfaceProperties& surface, float tpp,
                       Axis axis) {
  if (Left(surface.scaleMode, 1) == "1")
    return value;
  return ConvertTwipsToScale(value, surface.scaleMode, tpp, axis);
}

// Reads one property line into the label's settings and buffers.
void ReadProperty(Application& app, LabelSettings& label, const LabelSurface& surface,
                  LabelTexts& texts, const std::string& key, const std::string& value) {
  const SurfaceProperties& sp = *surface.properties;
  const std::string& s = surface.qualifier;
  for (const auto& [word, text] : kUnconvertible) {
    if (key == word)
      return Warn(app, label, text, value);
  }
  for (const FontFlag& flag : kFontFlags) {
    if (key != flag.key)
      continue;
    if (Val(UCase(sp.*flag.field)) != Val(UCase(value))) {
      const std::string statement = s + std::string(flag.word) + " = " + value;
      AddLineAsIs(texts.paint, 1, statement);
      AddLineAsIs(texts.head, 1, statement);
      label.Changed(flag.property) = true;
    }
    label.Seen(flag.property) = true;
    return;
  }
  if (key == "ALIGNMENT") {
    const double alignment = Val(Left(value, 1));
    if (alignment == 0)
      label.alignFlag = "DT_LEFT";
    if (alignment == 1)
      label.alignFlag = "DT_RIGHT";
    if (alignment == 2)
      label.alignFlag = "DT_CENTER";
  } else if (key == "APPEARANCE") {
    label.sunkenBorder = Val(Left(value, 1)) == 1;
  } else if (key == "AUTOSIZE") {
    label.autoSizeFlag = Val(Left(value, 2)) == -1 ? "DT_CALCRECT" : "";
  } else if (key == "BACKCOLOR") {
    if (Val(sp.backColor) != Val(value))
      label.backColor = value;
    label.backColorSeen = true;
  } else if (key == "BACKSTYLE") {
    label.backStyle = static_cast<int>(Val(Left(value, 1)));
  } else if (key == "BORDERSTYLE") {
    label.borderStyle = static_cast<int>(Val(Left(value, 1)));
  } else if (key == "CAPTION") {
    label.caption = value;
  } else if (key == "DATAFIELD") {
    label.dataField = Trim(StripQuotes(value));
  } else if (key == "DATASOURCE") {
    label.dataSource = Trim(StripQuotes(value));
    label.dataBound = !label.dataField.empty() && !label.dataSource.empty();
  } else if (key == "FONTCHARSET") {
    // Set after the font's name (FinishLabel), whose change can choose another character set.
    label.fontCharset = value;
    label.Seen(LabelProperty::FontCharset) = true;
  } else if (key == "FONTNAME") {
    label.fontName = value;
    if (UCase(sp.fontName) != UCase(value)) {
      AddLineAsIs(texts.paint, 1, s + "FontName = " + value);
      AddLineAsIs(texts.head, 1, s + "FontName = " + value);
      label.Changed(LabelProperty::FontName) = true;
    }
    label.Seen(LabelProperty::FontName) = true;
  } else if (key == "FONTSIZE") {
    label.fontSize = StripQuotes(value);
    if (Val(sp.fontSize) != Val(StripQuotes(value))) {
      AddLineAsIs(texts.paint, 1, s + "FontSize = " + value);
      AddLineAsIs(texts.head, 1, s + "FontSize = " + value);
      label.Changed(LabelProperty::FontSize) = true;
    }
    label.Seen(LabelProperty::FontSize) = true;
  } else if (key == "FORECOLOR") {
    if (sp.foreColor != value) {
      AddLineAsIs(texts.paint, 1, s + "ForeColor = " + value);
      AddLineAsIs(texts.body, 1, s + "ForeColor = " + value);
      label.Changed(LabelProperty::ForeColor) = true;
    }
    label.Seen(LabelProperty::ForeColor) = true;
  } else if (key == "HEIGHT") {
    label.height = Coordinate(value, sp, app.twipsPerPixel, Axis::Down);
  } else if (key == "LEFT") {
    label.left = Coordinate(value, sp, app.twipsPerPixel, Axis::Across);
  } else if (key == "TOP") {
    label.top = Coordinate(value, sp, app.twipsPerPixel, Axis::Down);
  } else if (key == "WIDTH") {
    label.widthTwips = value;
    label.width = Coordinate(value, sp, app.twipsPerPixel, Axis::Across);
  } else if (key == "TAG") {
    label.tag = StripQuotes(value);
    if (Contains(UCase(label.tag), "AUTOSIZE"))
      label.autoSizeFlag = "DT_CALCRECT";
  } else if (key == "USEMNEMONIC") {
    label.useMnemonic = Val(Left(value, 2)) != 0;
  } else if (key == "WORDWRAP") {
    label.wrapFlag = Val(Left(value, 2)) == -1 ? "DT_WORDBREAK" : "DT_SINGLELINE";
  }
}

void AddFrame(Application& app, const LabelSettings& label, const LabelSurface& surface) {
  const std::string upperTag = UCase(label.tag);
  if (!app.settings.threeDAllLabels && !Contains(upperTag, "3D"))
    return;
  const bool recessed = !Contains(upperTag, "3D+");
  const std::string reference = app.conversion.formPrefix + label.container;
  if (AddThreeDFrame(app, reference, label.name, label.left, label.top, label.width, label.height,
                     recessed, Val(surface.properties->drawWidth), surface.properties->scaleMode))
    app.conversion.threeDGenerated = true;
}

// A label whose block lists no font property is drawn in the version's default font (Visual
// Basic 3: bold 8.25 "MS Sans Serif"): where the surface differs, the label's code sets that
// font.
void AddDefaultFont(LabelSettings& label, const LabelSurface& surface, const FormDefaults& defaults,
                    LabelTexts& texts) {
  const SurfaceProperties& sp = *surface.properties;
  const auto add = [&](LabelProperty property, bool differs, const std::string& statement) {
    if (label.Seen(property) || label.Changed(property) || !differs)
      return;
    AddStatement(texts.paint, 1, surface.qualifier + statement);
    AddStatement(texts.head, 1, surface.qualifier + statement);
    label.Changed(property) = true;
  };
  const auto flagValue = [](const std::string& value) { return Val(Left(Trim(value), 2)); };
  const std::string bold(defaults.fontBold);
  const std::string name(defaults.fontName);
  const std::string size(defaults.fontSize);
  add(LabelProperty::FontBold, flagValue(sp.fontBold) != flagValue(bold), "FontBold = " + bold);
  add(LabelProperty::FontItalic, flagValue(sp.fontItalic) != 0, "FontItalic = 0 'False");
  add(LabelProperty::FontName, !Contains(Trim(sp.fontName), StripQuotes(name)),
      "FontName = " + name);
  // By number: a surface of 38.25 points holds the text "8.25" but is not the label's size.
  add(LabelProperty::FontSize, Val(sp.fontSize) != Val(size), "FontSize = " + size);
  add(LabelProperty::FontStrikeThru, flagValue(sp.fontStrikeThru) != 0,
      "FontStrikeThru = 0 'False");
  add(LabelProperty::FontUnderline, flagValue(sp.fontUnderline) != 0, "FontUnderLine = 0 'False");

  // The character set follows the name; the surface's font object holds it. A label that
  // changes the font's name sets a character set of its own again, whichever one the new
  // name brought.
  const std::string charset =
      label.Seen(LabelProperty::FontCharset) ? label.fontCharset : std::string(kDefaultCharset);
  if (Val(charset) != Val(SurfaceCharset(sp)) ||
      (label.Changed(LabelProperty::FontName) && Val(charset) != Val(kDefaultCharset))) {
    AddStatement(texts.paint, 1, surface.qualifier + "Font.Charset = " + charset);
    AddStatement(texts.head, 1, surface.qualifier + "Font.Charset = " + charset);
    label.Changed(LabelProperty::FontCharset) = true;
  }
}

// Visual Basic wraps a fixed-size label's caption at its words within its width, whatever
// WordWrap says: a caption that may not fit on one line is drawn with DrawText, broken at
// words as the label breaks it.
void WrapLongCaption(LabelSettings& label, float twipsPerPixel) {
  if (label.wrapFlag != "DT_SINGLELINE" || !label.autoSizeFlag.empty())
    return;
  const double border = 2.0 * label.BorderPixels() * twipsPerPixel;
  if (CaptionMayNotFit(label.caption, StripQuotes(label.fontName), Val(label.fontSize),
                       Val(label.widthTwips) - border))
    label.wrapFlag = "DT_WORDBREAK";
}

// The Print style prints the caption as it is: a caption with an access key ("&") that the
// label underlines takes DrawText, which draws it as the label does. A label that draws "&"
// as it is (UseMnemonic False) prints it.
bool IsPrintStyle(const LabelSettings& label) {
  return label.wrapFlag == "DT_SINGLELINE" && label.autoSizeFlag.empty() &&
         !Contains(UCase(label.tag), "API") &&
         (!label.useMnemonic || !Contains(label.caption, "&"));
}

// DrawText's format: the alignment, the measuring flag when given, the wrapping, and
// DT_NOPREFIX where "&" is drawn as it is.
std::string DrawTextFormat(const LabelSettings& label, bool measure) {
  std::string format = label.alignFlag;
  if (measure)
    format += " Or " + label.autoSizeFlag;
  format += " Or " + label.wrapFlag;
  if (!label.useMnemonic)
    format += " Or DT_NOPREFIX";
  return format;
}

// The sunken border on the label's RECT, which holds pixels: the surface's Line method takes
// them back to its units.
std::vector<std::string> RectSunkenBorder(const std::string& s, const std::string& r, double down) {
  const std::string downText = down == 1 ? "" : " /" + NumberText(down);
  const auto at = [&](const std::string& field, char sign, int n, const std::string& tail) {
    const std::string pixel =
        n == 0 ? r + "." + field
               : "(" + r + "." + field + " " + sign + " " + std::to_string(n) + ")";
    return pixel + " * PrevUnitsToPixels!" + tail;
  };
  return SunkenBorderStatements(s, {[&](int n) { return at("left", '+', n, ""); },
                                    [&](int n) { return at("top", '+', n, downText); },
                                    [&](int n) { return at("right", '-', n, ""); },
                                    [&](int n) { return at("bottom", '-', n, downText); }});
}

// The DrawText-style statements from the RECT on (steps of the label after its names).
void AddDrawTextStatements(LabelSettings& label, const LabelSurface& surface,
                           const std::string& rectName, bool declareRect, const ApiNames& api,
                           LabelTexts& texts) {
  const SurfaceProperties& sp = *surface.properties;
  const std::string& s = surface.qualifier;
  const std::string& r = rectName;
  std::string& paint = texts.paint;
  std::string& head = texts.head;
  std::string& body = texts.body;
  const std::string right = NumberText(Val(label.left) + Val(label.width));
  const std::string bottom = NumberText(Val(label.top) + Val(label.height));
  const bool autoSize = !label.autoSizeFlag.empty();
  // The pixel factor measures across: the rectangle's top and bottom are given in units across.
  const double down = DownUnitInAcrossUnits(sp.scaleMode);
  const std::string rectTop = down == 1 ? label.top : NumberText(Val(label.top) * down);
  const std::string rectBottom =
      down == 1 ? bottom : NumberText((Val(label.top) + Val(label.height)) * down);

  // The rectangle in pixels.
  AddEmptyLine(paint);
  if (declareRect)
    AddStatement(paint, 1, "Dim " + r + " As RECT");
  AddEmptyLine(head);
  AddStatement(head, 1, "Dim " + r + " As RECT");
  for (std::string* text : {&paint, &head}) {
    AddStatement(*text, 1, r + ".left = " + label.left + " / PrevUnitsToPixels!");
    AddStatement(*text, 1, r + ".top = " + rectTop + " / PrevUnitsToPixels!");
    AddStatement(*text, 1, r + ".right = " + right + " / PrevUnitsToPixels!");
    AddStatement(*text, 1, r + ".bottom = " + rectBottom + " / PrevUnitsToPixels!");
    AddEmptyLine(*text);
  }

  // The caption.
  AddStatement(paint, 1, "Temp$ = " + label.caption);
  AddLineAsIs(paint, 1, "Temp$ = Trim$(Temp$)");
  AddLineAsIs(paint, 1, "LenTemp% = Len(Temp$)");
  AddStatement(body, 1, "Temp$ = NewCaption$");
  AddLineAsIs(body, 1, "Temp$ = Trim$(Temp$)");
  AddLineAsIs(body, 1, "LenTemp% = Len(Temp$)");

  // A bordered label keeps its caption inside its border: the caption's rectangle is the
  // label's less the border's pixels on each side, the border's the label's.
  const bool border = label.borderStyle != 0;
  const std::string b = std::to_string(label.BorderPixels());
  const std::string inside = r + ".left = " + r + ".left + " + b + ": " + r + ".top = " + r +
                             ".top + " + b + ": " + r + ".right = " + r + ".right - " + b + ": " +
                             r + ".bottom = " + r + ".bottom - " + b +
                             " 'the caption lies inside the border";
  const std::string around = r + ".left = " + r + ".left - " + b + ": " + r + ".top = " + r +
                             ".top - " + b + ": " + r + ".right = " + r + ".right + " + b + ": " +
                             r + ".bottom = " + r + ".bottom + " + b +
                             " 'the border lies around the caption";

  // A self-sizing label is measured first.
  if (autoSize) {
    for (std::string* text : {&paint, &body}) {
      AddEmptyLine(*text);
      AddLineAsIs(*text, 1,
                  "'Because AUTOSIZE was TRUE for this label, DRAWTEXT will be called twice.");
      if (border)
        AddStatement(*text, 1, inside);
      AddStatement(*text, 1,
                   api.result + " = " + api.Call("DrawText") + "(" + s + "hDC, Temp$, LenTemp%, " +
                       r + ", " + DrawTextFormat(label, true) + ")");
      if (border)
        AddStatement(*text, 1, around);
    }
  }

  // The caption function erases the old caption first.
  const std::string erase = "), " + sp.backColor + ", BF 'erase old caption using backcolor";
  const std::string eraseBox =
      s + "Line(" + label.left + ", " + label.top + ")-(" + right + ", " + bottom + erase;
  if (autoSize) {
    AddStatement(body, 1,
                 "'*****IF CAPTION IS NOT ERASING PROPERLY SEE HELP - COMMON QUESTIONS***");
    AddStatement(body, 1, "If OldLeft! = 0 Then 'If 1st time thru");
    AddStatement(body, 2, eraseBox);
    AddStatement(body, 1, "Else");
    AddStatement(body, 2, s + "Line(OldLeft!, OldTop!)-(OldRight!, OldBottom!" + erase);
    AddStatement(body, 1, "End If");
  } else {
    AddStatement(body, 1, eraseBox);
  }

  // Background.
  if (label.backStyle != 0 && label.backColor.size() > 2) {
    label.brushUsed = true;
    const std::string brush = api.brush + " = " + api.Call("CreateSolidBrush") + "(" +
                              ApiColour(label.backColor) + ") 'get the correct brushcolor";
    AddStatement(paint, 1, brush);
    AddStatement(head, 1, brush);
    if (Val(sp.fontTransparent) != -1) {
      AddStatement(paint, 1, s + "FontTransparent = -1 'True");
      AddStatement(body, 1, s + "FontTransparent = -1 'True");
      label.Changed(LabelProperty::FontTransparent) = true;
    }
    const std::string fill = api.result + " = " + api.Call("FillRect") + "(" + s + "hDC, " + r +
                             ", " + api.brush + ") 'fill label rectangle with color";
    AddStatement(paint, 1, fill);
    AddStatement(body, 1, fill);
  }

  // Border: sunken, drawn with the surface's own colours; or flat, framed with a black brush.
  if (label.borderStyle != 0 && label.sunkenBorder) {
    for (const std::string& statement : RectSunkenBorder(s, r, down)) {
      AddStatement(paint, 1, statement);
      AddStatement(body, 1, statement);
    }
    AddStatement(paint, 1, inside);
    AddStatement(body, 1, inside);
  } else if (label.borderStyle != 0) {
    label.brushUsed = true;
    for (std::string* text : {&paint, &body}) {
      AddStatement(*text, 1,
                   "If " + api.brush + " <> 0 Then " + api.result + " = " +
                       api.Call("DeleteObject") + "(" + api.brush + ") 'delete brush if it exists");
      AddStatement(*text, 1,
                   api.brush + " = " + api.Call("CreateSolidBrush") + "(" +
                       ApiColour("&H80000008") + ") 'use black for label border");
    }
    if (Val(sp.fillStyle) != 1) {
      AddStatement(paint, 1, s + "FillStyle = 1 'set transparent before box");
      AddStatement(body, 1, s + "FillStyle = 1 'set transparent before box");
      label.Changed(LabelProperty::FillStyle) = true;
    }
    const std::string frame = api.result + " = " + api.Call("FrameRect") + "(" + s + "hDC, " + r +
                              ", " + api.brush + ") 'draw line around label";
    AddStatement(paint, 1, frame);
    AddStatement(body, 1, frame);
    AddStatement(paint, 1, inside);
    AddStatement(body, 1, inside);
  }

  // The caption itself.
  const std::string draw = api.result + " = " + api.Call("DrawText") + "(" + s +
                           "hDC, Temp$, LenTemp%, " + r + ", " + DrawTextFormat(label, false) + ")";
  AddStatement(paint, 1, draw);
  AddStatement(body, 1, draw + " 'draw new caption");

  // The surface as it was.
  if (label.AnyChanged()) {
    const std::string restores = RestoreStatements(label, surface);
    AddEmptyLine(paint);
    AddStatement(paint, 1,
                 label.inPictureBox ? "'Reset PictureBox properties" : "'Reset Form properties");
    paint += restores;
    AddEmptyLine(body);
    AddStatement(body, 1,
                 label.inPictureBox ? "'Reset PictureBox properties to previous values..."
                                    : "'Reset Form properties to previous values...");
    body += restores;
  }

  if (label.brushUsed) {
    const std::string release =
        api.result + " = " + api.Call("DeleteObject") + "(" + api.brush + ") 'delete the brush";
    AddStatement(paint, 1, release);
    AddStatement(body, 1, release);
  }
}

// The scale code a DrawText-style label's paint text starts with, if any: the pixel-scale
// block where the label's surface takes its first scale code, and wherever the factor the
// paint routine holds at this point belongs to a surface of another ScaleMode or of a user
// scale.
std::string PaintScaleCode(Application& app, const LabelSettings& label,
                           const LabelSurface& surface) {
  ConversionState& state = app.conversion;
  const std::string& mode = surface.properties->scaleMode;
  const std::string id = label.inPictureBox ? label.container : std::string();
  // Two surfaces share a factor when their ScaleModes agree, except for user scales
  // (ScaleMode 0), which each surface defines for itself.
  const auto factorWrong = [&] {
    if (!state.pixelFactor)
      return true;
    const std::string_view held = Left(state.pixelFactor->scaleMode, 1);
    return state.pixelFactor->surface != id && (held != Left(mode, 1) || held == "0");
  };
  if (label.inPictureBox) {
    const bool firstForBox =
        !Contains(state.generatedCode, label.container) && Left(mode, 1) != "3" &&
        (!state.paintHeaderPlaced || Left(mode, 1) != Left(state.formSurface.scaleMode, 1));
    if (!firstForBox && !factorWrong())
      return {};
    state.pictureScaleCodeAdded = true;
    state.pixelFactor = PixelFactorHolder{id, mode};
    return PixelScaleBlock(surface.qualifier, true);
  }
  // The header placed at the top of the routine gives the form's factor until a picture
  // box's scale code replaces it.
  if (!state.paintHeaderPlaced && !state.pixelFactor)
    state.pixelFactor = PixelFactorHolder{id, mode};
  if (!factorWrong())
    return {};
  state.pixelFactor = PixelFactorHolder{id, mode};
  return PixelScaleLines(surface.qualifier, false);
}

// Puts a DrawText-style label's paint text into the paint routine.
void PlacePaintText(Application& app, const LabelSettings& label, const LabelSurface& surface,
                    const std::string& rectName, LabelTexts& texts) {
  ConversionState& state = app.conversion;
  if (label.dataBound)
    return;  // its Reposition code draws it
  const std::string scaleCode = PaintScaleCode(app, label, surface);
  if (!label.inPictureBox && !state.paintHeaderPlaced) {
    state.generatedCode = state.paintHeaderText + state.generatedCode;
    state.paintHeaderText.clear();
    state.paintHeaderPlaced = true;
  }
  state.generatedCode += texts.paintIntro + scaleCode + texts.paint;
  state.declaredRectNames.insert(rectName);
}

void FinishLabel(Application& app, LabelSettings& label, const LabelSurface& surface,
                 LabelTexts& texts, std::size_t paintMark, std::size_t headMark) {
  // A form file leaves out a coordinate at its default, 0.
  for (std::string* coordinate : {&label.left, &label.top, &label.width, &label.height}) {
    if (coordinate->empty())
      *coordinate = Coordinate("0", *surface.properties, app.twipsPerPixel, Axis::Across);
  }
  AddFrame(app, label, surface);
  if (label.caption.empty())
    label.caption = "\"\"";
  const FormDefaults& defaults = app.project.version->defaults;
  AddDefaultFont(label, surface, defaults, texts);

  // Default fore colour: the label's (Visual Basic 3: the system's window-text colour), when
  // the surface has another.
  std::string captionFontText = texts.head.substr(headMark);
  const std::string foreColor(defaults.labelForeColor);
  if (!label.Seen(LabelProperty::ForeColor) && !label.Changed(LabelProperty::ForeColor) &&
      Left(Trim(surface.properties->foreColor), 10) != foreColor) {
    const std::string statement = surface.qualifier + "ForeColor = " + foreColor + "& '" +
                                  std::string(defaults.labelForeColorName);
    AddStatement(texts.paint, 1, statement);
    AddStatement(texts.body, 1, statement);
    label.Changed(LabelProperty::ForeColor) = true;
  }
  captionFontText += texts.body;
  const std::string paintFontText = texts.paint.substr(paintMark);

  // Default back colour: the label's own default must be painted where the surface differs.
  if (!label.backColorSeen && label.backColor.empty() &&
      Val(surface.properties->backColor) != Val(defaults.labelBackColor)) {
    label.backColor = defaults.labelBackColor;
  }

  WrapLongCaption(label, app.twipsPerPixel);
  if (IsPrintStyle(label)) {
    EmitPrintStyleLabel(app, label, surface, paintFontText, captionFontText);
    return;
  }

  const LabelNames names = NameConvertedLabel(app, label);
  const bool declareRect = !app.conversion.declaredRectNames.contains(names.rectName);
  AddDrawTextStatements(label, surface, names.rectName, declareRect,
                        ApiNames(app.project.version->texts), texts);
  PlacePaintText(app, label, surface, names.rectName, texts);
  app.conversion.labelStyles[label.name] = "DrawText";
  const std::string function = NameCaptionFunction(app, names);
  WriteCaptionFunction(
      app, function,
      DrawTextCaption{names.rectName, label.caption, label.autoSizeFlag, texts.head, texts.body,
                      DownUnitInAcrossUnits(surface.properties->scaleMode)});
  AddRepositionCode(app, label, function);
}

}  // namespace

void GenerateLabelCode(Application& app, const std::string& entry, LineReader& form) {
  ConversionState& state = app.conversion;
  LabelSettings label;
  label.name = std::string(Mid(entry, 7));
  const FormDefaults& defaults = app.project.version->defaults;
  label.fontName = defaults.fontName;
  label.fontSize = defaults.fontSize;
  label.sunkenBorder = Val(defaults.labelAppearance) == 1;
  LabelSurface surface{state.formPrefix, &state.formSurface};
  if (const auto point = label.name.find('.'); point != std::string::npos) {
    label.container = Trim(label.name.substr(0, point));
    label.inPictureBox = true;
    LoadPictureSurface(app, label.container);
    surface = {state.formPrefix + label.container + ".", &state.pictureSurface};
  }
  LabelTexts texts;
  texts.paintIntro =
      std::string(LB) + std::string(LB) + "'This code replaces " + label.name + std::string(LB);
  texts.head = PixelScaleBlock(surface.qualifier, label.inPictureBox);
  // What paint and head gain from here on are the font and colour statements.
  const std::size_t paintMark = texts.paint.size();
  const std::size_t headMark = texts.head.size();

  std::string line;
  while (form.ReadLine(line)) {
    const std::string trimmed = Trim(line);
    const auto blank = trimmed.find(' ');
    const std::string key =
        UCase(blank == std::string::npos ? Left(trimmed, 3) : Trim(trimmed.substr(0, blank)));
    if (key == "END") {
      FinishLabel(app, label, surface, texts, paintMark, headMark);
      return;
    }
    ReadProperty(app, label, surface, texts, key, Trim(ReadPropertyValue(trimmed)));
  }
}

}  // namespace quorva
