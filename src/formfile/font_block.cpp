#include "formfile/font_block.h"

#include <array>

#include "basic/text.h"
#include "basic/val.h"
#include "formfile/property_line.h"

namespace quorva {

namespace {

constexpr std::string_view kTrue = "-1  'True";
constexpr std::string_view kFalse = "0   'False";

// A Visual Basic 3 property line: the name left-aligned in 16 columns, then "=   ".
void AppendProperty(std::string& out, std::string_view indentation, std::string_view name,
                    std::string_view value) {
  out += indentation;
  out += name;
  out.append(name.size() < 16 ? 16 - name.size() : 1, ' ');
  out += "=   ";
  out += value;
  out += '\n';
}

std::string_view Flag(const std::string& value) {
  return Val(value) != 0 ? kTrue : kFalse;
}

}  // namespace

void FontBlock::Read(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos)
    return;
  const std::string name = UCase(TrimView(line.substr(0, equals)));
  std::string value = ReadPropertyValue(line);
  const std::array<std::pair<std::string_view, std::string*>, 7> fields = {{
      {"NAME", &name_},
      {"SIZE", &size_},
      {"WEIGHT", &weight_},
      {"ITALIC", &italic_},
      {"UNDERLINE", &underline_},
      {"STRIKETHROUGH", &strikethrough_},
      {"CHARSET", &charset_},
  }};
  for (const auto& [key, field] : fields) {
    if (name == key) {
      *field = std::move(value);
      return;
    }
  }
}

void FontBlock::AppendLines(std::string& out, std::string_view indentation) const {
  if (!name_.empty())
    AppendProperty(out, indentation, "FontName", name_);
  if (!size_.empty())
    AppendProperty(out, indentation, "FontSize", size_);
  // Weights from 700 up are drawn bold.
  if (!weight_.empty())
    AppendProperty(out, indentation, "FontBold", Val(weight_) >= 700 ? kTrue : kFalse);
  if (!italic_.empty())
    AppendProperty(out, indentation, "FontItalic", Flag(italic_));
  if (!underline_.empty())
    AppendProperty(out, indentation, "FontUnderline", Flag(underline_));
  if (!strikethrough_.empty())
    AppendProperty(out, indentation, "FontStrikethru", Flag(strikethrough_));
  if (!charset_.empty())
    AppendProperty(out, indentation, "FontCharset", charset_);
}

}  // namespace quorva
