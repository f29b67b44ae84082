#include "big_form.h"

namespace quorva::bench {

namespace {

// How the form is written: the dialect's first line, its type names, its fonts.
struct Dialect {
  std::string versionLine;
  std::string library;  // before every type: "" or "VB."
  bool fontBlocks = false;
  bool attributes = false;
};

const Dialect kVisualBasic3{"VERSION 2.00", "", false, false};
const Dialect kVisualBasic6{"VERSION 5.00", "VB.", true, true};

std::string Property(int depth, const std::string& name, const std::string& value) {
  std::string line(static_cast<std::size_t>(depth) * 3, ' ');
  line += name;
  line.resize(line.size() + (16 > name.size() ? 16 - name.size() : 1), ' ');
  return line + "=   " + value + "\r\n";
}

// A Font block as Visual Basic 6 writes it, where a property named Font would stand.
void FontBlock(std::string& form, int depth) {
  const std::string pad(static_cast<std::size_t>(depth) * 3, ' ');
  form += pad + "BeginProperty Font \r\n";
  form += Property(depth + 1, "Name", "\"Arial\"");
  form += Property(depth + 1, "Size", "9");
  form += Property(depth + 1, "Charset", "0");
  form += Property(depth + 1, "Weight", "700");
  form += Property(depth + 1, "Underline", "0   'False");
  form += Property(depth + 1, "Italic", "0   'False");
  form += Property(depth + 1, "Strikethrough", "0   'False");
  form += pad + "EndProperty\r\n";
}

void Control(std::string& form, int depth, int n, const Dialect& dialect) {
  const std::string pad(static_cast<std::size_t>(depth) * 3, ' ');
  const int top = 60 + (n % 10) * 30;
  switch (n % 4) {
    case 0:
      form += pad + "Begin " + dialect.library + "Label Label" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "Caption", "\"Label " + std::to_string(n) + "\"");
      if (dialect.fontBlocks && n % 8 == 4)
        FontBlock(form, depth + 1);
      form += Property(depth + 1, "Height", "255");
      form += Property(depth + 1, "Left", "60");
      form += Property(depth + 1, "TabIndex", std::to_string(n));
      form += Property(depth + 1, "Top", std::to_string(top));
      form += Property(depth + 1, "Width", "900");
      if (n % 8 == 0)
        form += Property(depth + 1, "WordWrap", "-1  'True");
      break;
    case 1:
      form += pad + "Begin " + dialect.library + "Line Line" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "BorderWidth", "2");
      form += Property(depth + 1, "X1", "60");
      form += Property(depth + 1, "X2", "900");
      form += Property(depth + 1, "Y1", std::to_string(top));
      form += Property(depth + 1, "Y2", std::to_string(top));
      break;
    default:
      form += pad + "Begin " + dialect.library + "Shape Shape" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "BackColor", "&H00FFFF00&");
      form += Property(depth + 1, "BackStyle", "1  'Opaque");
      form += Property(depth + 1, "Height", "200");
      form += Property(depth + 1, "Left", "60");
      form += Property(depth + 1, "Shape", std::to_string(n % 6) + "  'Figure");
      form += Property(depth + 1, "Top", std::to_string(top));
      form += Property(depth + 1, "Width", "400");
      break;
  }
  form += pad + "End\r\n";
}

std::string WrittenForm(int codeLines, const Dialect& dialect) {
  std::string form = dialect.versionLine + "\r\nBegin " + dialect.library + "Form Form1 \r\n";
  form += Property(1, "Caption", "\"Big\"");
  form += Property(1, "ClientHeight", "6000");
  form += Property(1, "ScaleHeight", "6000");
  form += Property(1, "ScaleWidth", "9000");
  int n = 0;
  // 50 picture boxes, each holding four controls: 250 controls with the boxes.
  for (int box = 1; box <= 50; ++box) {
    form += "   Begin " + dialect.library + "PictureBox Picture" + std::to_string(box) + " \r\n";
    form += Property(2, "Height", "1200");
    form += Property(2, "Left", std::to_string(box * 10));
    form += Property(2, "ScaleHeight", "1170");
    if (box % 5 == 0)
      form += Property(2, "ScaleMode", "3  'Pixel");
    form += Property(2, "ScaleWidth", "1170");
    form += Property(2, "TabIndex", std::to_string(300 + box));
    form += Property(2, "Top", "120");
    form += Property(2, "Width", "1200");
    for (int i = 0; i < 4; ++i)
      Control(form, 2, ++n, dialect);
    form += "   End\r\n";
  }
  // Five more on the form itself: 255 in all.
  for (int i = 0; i < 5; ++i)
    Control(form, 1, ++n, dialect);
  form += "End\r\n";
  if (dialect.attributes) {
    form +=
        "Attribute VB_Name = \"Form1\"\r\nAttribute VB_GlobalNameSpace = False\r\n"
        "Attribute VB_Creatable = False\r\nAttribute VB_PredeclaredId = True\r\n"
        "Attribute VB_Exposed = False\r\n";
  }
  form += "Option Explicit\r\n\r\n";
  for (int line = 0; line < codeLines; ++line) {
    if (line % 20 == 0)
      form += "Sub Routine" + std::to_string(line) + " ()\r\n";
    else if (line % 20 == 19)
      form += "End Sub\r\n";
    else
      form += "    Label" + std::to_string(line % 200) + ".Caption = \"Text " +
              std::to_string(line) + "\"\r\n";
  }
  return form;
}

}  // namespace

std::string BigForm(int codeLines) {
  return WrittenForm(codeLines, kVisualBasic3);
}

std::string BigFormVisualBasic6(int codeLines) {
  return WrittenForm(codeLines, kVisualBasic6);
}

std::string VisualBasic6Project(const std::string& formFile) {
  return "Type=Exe\r\nForm=" + formFile +
         "\r\nStartup=\"Form1\"\r\nName=\"Big\"\r\nExeName32=\"Big.exe\"\r\n";
}

}  // namespace quorva::bench
