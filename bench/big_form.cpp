#include "big_form.h"

namespace quorva::bench {

namespace {

std::string Property(int depth, const std::string& name, const std::string& value) {
  std::string line(static_cast<std::size_t>(depth) * 3, ' ');
  line += name;
  line.resize(line.size() + (16 > name.size() ? 16 - name.size() : 1), ' ');
  return line + "=   " + value + "\r\n";
}

void Control(std::string& form, int depth, int n) {
  const std::string pad(static_cast<std::size_t>(depth) * 3, ' ');
  const int top = 60 + (n % 10) * 30;
  switch (n % 4) {
    case 0:
      form += pad + "Begin Label Label" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "Caption", "\"Label " + std::to_string(n) + "\"");
      form += Property(depth + 1, "Height", "255");
      form += Property(depth + 1, "Left", "60");
      form += Property(depth + 1, "TabIndex", std::to_string(n));
      form += Property(depth + 1, "Top", std::to_string(top));
      form += Property(depth + 1, "Width", "900");
      if (n % 8 == 0)
        form += Property(depth + 1, "WordWrap", "-1  'True");
      break;
    case 1:
      form += pad + "Begin Line Line" + std::to_string(n) + " \r\n";
      form += Property(depth + 1, "BorderWidth", "2");
      form += Property(depth + 1, "X1", "60");
      form += Property(depth + 1, "X2", "900");
      form += Property(depth + 1, "Y1", std::to_string(top));
      form += Property(depth + 1, "Y2", std::to_string(top));
      break;
    default:
      form += pad + "Begin Shape Shape" + std::to_string(n) + " \r\n";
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

}  // namespace

std::string BigForm(int codeLines) {
  std::string form = "VERSION 2.00\r\nBegin Form Form1 \r\n";
  form += Property(1, "Caption", "\"Big\"");
  form += Property(1, "ClientHeight", "6000");
  form += Property(1, "ScaleHeight", "6000");
  form += Property(1, "ScaleWidth", "9000");
  int n = 0;
  // 50 picture boxes, each holding four controls: 250 controls with the boxes.
  for (int box = 1; box <= 50; ++box) {
    form += "   Begin PictureBox Picture" + std::to_string(box) + " \r\n";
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
      Control(form, 2, ++n);
    form += "   End\r\n";
  }
  // Five more on the form itself: 255 in all.
  for (int i = 0; i < 5; ++i)
    Control(form, 1, ++n);
  form += "End\r\nOption Explicit\r\n\r\n";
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

std::string VisualBasic6Form(const std::string& bigForm) {
  std::string form;
  std::size_t start = 0;
  bool inLabel = false;
  bool formEnded = false;
  while (start < bigForm.size()) {
    const std::size_t end = bigForm.find("\r\n", start);
    const std::string line = bigForm.substr(start, end - start);
    start = end + 2;
    const std::size_t text = line.find_first_not_of(' ');
    const std::string pad = line.substr(0, text == std::string::npos ? 0 : text);
    if (line == "VERSION 2.00") {
      form += "VERSION 5.00\r\n";
    } else if (!formEnded && line.compare(pad.size(), 6, "Begin ") == 0) {
      form += pad + "Begin VB." + line.substr(pad.size() + 6) + "\r\n";
      inLabel = line.find("Begin Label") != std::string::npos;
    } else if (inLabel && line.find("Caption") != std::string::npos) {
      form += line + "\r\n";
      form += pad + "BeginProperty Font \r\n";
      form += pad + "   Name            =   \"MS Sans Serif\"\r\n";
      form += pad + "   Size            =   8.25\r\n";
      form += pad + "   Charset         =   0\r\n";
      form += pad + "   Weight          =   400\r\n";
      form += pad + "   Underline       =   0   'False\r\n";
      form += pad + "   Italic          =   0   'False\r\n";
      form += pad + "   Strikethrough   =   0   'False\r\n";
      form += pad + "EndProperty\r\n";
    } else if (!formEnded && line == "End") {
      form +=
          "End\r\nAttribute VB_Name = \"Form1\"\r\nAttribute VB_GlobalNameSpace = False\r\n"
          "Attribute VB_Creatable = False\r\nAttribute VB_PredeclaredId = True\r\n"
          "Attribute VB_Exposed = False\r\n";
      formEnded = true;
    } else {
      form += line + "\r\n";
    }
  }
  return form;
}

}  // namespace quorva::bench
