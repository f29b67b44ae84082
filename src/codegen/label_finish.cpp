#include "codegen/label_finish.h"

#include <array>

#include "basic/text.h"
#include "codegen/caption_functions.h"
#include "codegen/reposition_code.h"
#include "codegen/statement_text.h"
#include "conversion/routine_names.h"

namespace quorva {

LabelNames NameConvertedLabel(Application& app, const LabelSettings& label) {
  LabelNames names;
  names.plainName = Trim(StripContainerQualifier(label.name));
  app.conversion.convertedLabelNames += names.plainName + ",";
  names.rectName = "qV" + Trim(StripParentheses(names.plainName));
  return names;
}

std::string RestoreStatements(const LabelSettings& label, const LabelSurface& surface) {
  const SurfaceProperties& saved = *surface.properties;
  struct Restore {
    LabelProperty property;
    std::string_view word;
    const std::string& value;
  };
  const std::string charset = SurfaceCharset(saved);
  const std::array<Restore, 10> restores = {{
      {LabelProperty::FontBold, "FontBold", saved.fontBold},
      {LabelProperty::FontItalic, "FontItalic", saved.fontItalic},
      {LabelProperty::FontName, "FontName", saved.fontName},
      {LabelProperty::FontSize, "FontSize", saved.fontSize},
      {LabelProperty::FontStrikeThru, "FontStrikeThru", saved.fontStrikeThru},
      {LabelProperty::FontUnderline, "FontUnderLine", saved.fontUnderline},
      {LabelProperty::FontCharset, "Font.Charset", charset},
      {LabelProperty::ForeColor, "ForeColor", saved.foreColor},
      {LabelProperty::FontTransparent, "FontTransparent", saved.fontTransparent},
      {LabelProperty::FillStyle, "FillStyle", saved.fillStyle},
  }};
  std::string text;
  for (const Restore& restore : restores) {
    if (label.changed[static_cast<int>(restore.property)]) {
      AddLineAsIs(text, 1, surface.qualifier + std::string(restore.word) + " = " + restore.value);
    }
  }
  return text;
}

std::string NameCaptionFunction(Application& app, const LabelNames& names) {
  std::string function = CaptionFunctionName(app, names.rectName);
  app.conversion.captionFunctionNames[names.plainName] = function;
  return function;
}

void AddRepositionCode(Application& app, const LabelSettings& label, const std::string& function) {
  if (label.dataSource.empty() || label.dataField.empty())
    return;
  GenerateRepositionCode(app, {label.dataSource, label.dataField, label.dataBound, function});
}

}  // namespace quorva
