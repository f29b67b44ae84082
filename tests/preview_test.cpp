// The preview of each family of generated code: small forms converted and drawn both ways,
// each control's figure below the threshold measured for its style; a fault in one control's
// code raises that control's figure alone; code that cannot be interpreted is caught. The
// sheets and the controls' figures go to screenshots/ in the build directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "previewqt/preview_window.h"
#include "previewqt/qt_canvas.h"
#include "previewqt/windows_1252.h"
#include "support/preview_fixture.h"
#include "support/temp_dir.h"
#include "support/thirty_two_bit_code.h"

namespace quorva {
namespace {

using testing::Block;
using testing::DifferencePercent;
using testing::PreviewFixture;
using testing::ReplaceOnce;
using testing::SmallForm;

// A grey form of 320 x 240 pixels.
const std::initializer_list<std::string_view> kGreyForm = {
    "BackColor = &H00C0C0C0&", "ClientHeight = 3600", "ClientWidth = 4800"};

std::string Label(const std::string& name, std::initializer_list<std::string_view> lines) {
  return Block("Label " + name, lines);
}

std::string Shape(const std::string& name, std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());  // a form file lists properties alphabetically
  std::string block = "   Begin Shape " + name + " \r\n";
  for (const std::string& line : lines)
    block += "      " + line + "\r\n";
  return block + "   End\r\n";
}

std::string FormWith(const std::vector<std::string>& blocks) {
  std::string form = SmallForm(kGreyForm, {});
  form.resize(form.size() - 5);  // before the form's End
  for (const std::string& block : blocks)
    form += block;
  return form + "End\r\n";
}

// The thresholds of the per-control figures (shares of a control's box), by drawing style:
// the worst figure measured on the family forms below, with a margin, and what it is.
// Print labels, measured 10.9% (the bordered label in characters; a centred opaque label 10.1%,
// a bordered one 9.7%): Line BF and Line B take in their far corner, so the background and the
// border reach one pixel right of and below the label's own; a centred caption is placed by
// half widths, and where its half pixel goes is the device's rounding, not the code's.
constexpr double kPrintThreshold = 0.125;
// DrawText labels, measured 0.00%: the API draws into the label's own rectangle.
constexpr double kDrawTextThreshold = 0.01;
// Lines, measured 0.00%: a Line control and the Line method draw the same segment.
constexpr double kLineThreshold = 0.01;
// Rectangles, squares, ovals and circles, measured 6.2% (an oval): the figures of Line B and
// Circle are one pixel wider and higher than the Shape control, which keeps within its box.
constexpr double kShapeThreshold = 0.075;
// Rounded figures, measured 1.65% (a dashed one): the routine's lines and arcs each begin their
// dashes anew, where the control's outline runs on.
constexpr double kRoundedThreshold = 0.025;
// Controls with a 3D frame, measured 10.0% (a label): the frame's right and bottom edges lie a
// margin beyond left + width and top + height, two pixels outside the figure where the left
// and top edges lie one, besides the figure's own far edges.
constexpr double kThreeDThreshold = 0.12;

// The threshold a control's figure stays under, by how it is drawn, measured on the family
// forms below (the worst control of the style, with a margin). What remains is named for each.
double ThresholdFor(const preview::ControlFigure& figure) {
  if (figure.style.ends_with(" 3D"))
    return kThreeDThreshold;
  if (figure.style == "Print")
    return kPrintThreshold;
  if (figure.style == "DrawText")
    return kDrawTextThreshold;
  if (figure.style == "line")
    return kLineThreshold;
  if (figure.style.starts_with("rounded"))
    return kRoundedThreshold;
  return kShapeThreshold;
}

// Every control's figure under the threshold of its style.
void ExpectEachControlUnderItsThreshold(const preview::ConversionPreview& preview,
                                        const std::string& what) {
  ASSERT_TRUE(preview.pictures) << what << ": " << preview.error;
  EXPECT_FALSE(preview.pictures->figures.empty()) << what;
  for (const preview::ControlFigure& figure : preview.pictures->figures)
    EXPECT_LT(figure.share, ThresholdFor(figure)) << what << ": " << preview::FigureLine(figure);
}

struct Family {
  std::string name;
  std::string form;
};

std::string PictureBox(const std::string& name, std::vector<std::string> properties,
                       const std::string& children) {
  std::sort(properties.begin(), properties.end());  // a form file lists them alphabetically
  std::string block = "   Begin PictureBox " + name + " \r\n";
  for (const std::string& line : properties) {
    // As Visual Basic writes it: the name padded to 16 columns.
    const auto equals = line.find(" = ");
    std::string key = line.substr(0, equals);
    key.resize(16, ' ');
    block += "      " + key + "=   " + line.substr(equals + 3) + "\r\n";
  }
  return block + children + "   End\r\n";
}

std::vector<Family> Families() {
  std::vector<Family> families;
  families.push_back(
      {"print_labels",
       FormWith({
           Label("L1", {"Caption = \"Left aligned\"", "Height = 255", "Left = 120", "Top = 120",
                        "Width = 1800"}),
           Label("L2", {"Alignment = 1 'Right Justify", "Caption = \"Right\"", "Height = 255",
                        "Left = 120", "Top = 480", "Width = 1800"}),
           Label("L3", {"Alignment = 2 'Center", "Caption = \"Centred\"", "Height = 255",
                        "Left = 120", "Top = 840", "Width = 1800"}),
           Label("L4", {"BackColor = &H0000FFFF&", "Caption = \"Opaque\"", "Height = 255",
                        "Left = 2400", "Top = 120", "Width = 1800"}),
           Label("L5", {"BackColor = &H00FFFFFF&", "BorderStyle = 1 'Fixed Single",
                        "Caption = \"Bordered\"", "Height = 285", "Left = 2400", "Top = 480",
                        "Width = 1800"}),
           Label("L6", {"BackStyle = 0 'Transparent", "Caption = \"Arial italic\"",
                        "FontBold = 0 'False", "FontItalic = -1 'True", "FontName = \"Arial\"",
                        "FontSize = 12", "ForeColor = &H000000FF&", "Height = 375", "Left = 2400",
                        "Top = 840", "Width = 2100"}),
           Label("L7", {"BackStyle = 0 'Transparent", "Caption = \"Underlined\"",
                        "FontUnderline = -1 'True", "Height = 255", "Left = 120", "Top = 1320",
                        "Width = 1800"}),
           // At Left 0: the form file has no Left line.
           Label("L8", {"BackStyle = 0 'Transparent", "Caption = \"At the edge\"", "Height = 255",
                        "Top = 1800", "Width = 1800"}),
           Label("L9",
                 {"Alignment = 1 'Right Justify", "BackStyle = 0 'Transparent",
                  "Caption = \"Times right\"", "FontName = \"Times New Roman\"", "FontSize = 13.5",
                  "Height = 375", "Left = 2400", "Top = 1320", "Width = 2100"}),
       })});
  families.push_back(
      {"drawtext_labels",
       FormWith({
           Label("W1", {"BackStyle = 0 'Transparent",
                        "Caption = \"Several words that wrap onto lines\"", "Height = 735",
                        "Left = 120", "Top = 120", "Width = 1500", "WordWrap = -1 'True"}),
           Label("W2", {"Alignment = 1 'Right Justify", "BackColor = &H00FFFFFF&",
                        "Caption = \"Several words that wrap onto lines\"", "Height = 735",
                        "Left = 1800", "Top = 120", "Width = 1500", "WordWrap = -1 'True"}),
           Label("W3", {"Alignment = 2 'Center", "BorderStyle = 1 'Fixed Single",
                        "Caption = \"Several words that wrap onto lines\"", "Height = 735",
                        "Left = 3300", "Top = 120", "Width = 1400", "WordWrap = -1 'True"}),
           Label("A1",
                 {"AutoSize = -1 'True", "BackColor = &H0000FFFF&", "Caption = \"Sized to fit\"",
                  "Height = 195", "Left = 120", "Top = 1200", "Width = 900"}),
           Label("A2",
                 {"AutoSize = -1 'True", "BackColor = &H0000FF00&", "BorderStyle = 1 'Fixed Single",
                  "Caption = \"Sized and wrapped words\"", "Height = 390", "Left = 1800",
                  "Top = 1200", "Width = 1200", "WordWrap = -1 'True"}),
           Label("T1", {"BackStyle = 0 'Transparent", "Caption = \"API tag\"", "Height = 255",
                        "Left = 120", "Tag = \"API\"", "Top = 2000", "Width = 1500"}),
           // No WordWrap, but a caption longer than one line of the label: Visual Basic wraps it.
           Label("N1", {"Caption = \"A fixed label's caption of more words than its width holds\"",
                        "Height = 495", "Left = 1800", "Top = 2000", "Width = 2400"}),
           Label("K1", {"BackStyle = 0 'Transparent", "Caption = \"&Access key\"", "Height = 255",
                        "Left = 120", "Top = 2760", "Width = 1500"}),
       })});
  families.push_back(
      {"picture_box_labels",
       FormWith({
           PictureBox(
               "PicPixels",
               {"BackColor = &H00800000&", "Height = 900", "Left = 120", "ScaleHeight = 58",
                "ScaleMode = 3 'Pixel", "ScaleWidth = 158", "TabIndex = 0", "Top = 120",
                "Width = 2400"},
               Label("P1", {"BackStyle = 0 'Transparent", "Caption = \"Pixels\"",
                            "ForeColor = &H00FFFFFF&", "Height = 255", "Left = 120", "Top = 120",
                            "Width = 1200"}) +
                   Label("P2", {"BackStyle = 0 'Transparent", "Caption = \"Pixel box words wrap\"",
                                "ForeColor = &H00FFFFFF&", "Height = 495", "Left = 1200",
                                "Top = 120", "Width = 1000", "WordWrap = -1 'True"})),
           // Named like a variable of the paint routine, which then takes another name.
           PictureBox(
               "Pixels",
               {"Height = 900", "Left = 120", "ScaleHeight = 870", "ScaleWidth = 2370",
                "TabIndex = 1", "Top = 1200", "Width = 2400"},
               Label("T1", {"Alignment = 1 'Right Justify", "Caption = \"Twips\"", "Height = 255",
                            "Left = 120", "Top = 120", "Width = 1200"}) +
                   Label("T2", {"Caption = \"Twips box words wrap\"", "Height = 495", "Left = 1300",
                                "Top = 120", "Width = 1000", "WordWrap = -1 'True"})),
           PictureBox(
               "PicInches",
               {"BackColor = &H00FFFFFF&", "Height = 1200", "Left = 2700", "ScaleHeight = 0.8125",
                "ScaleMode = 5 'Inch", "ScaleWidth = 1.3125", "TabIndex = 2", "Top = 120",
                "Width = 1920"},
               Label("I1", {"Caption = \"Inches\"", "Height = 255", "Left = 120", "Top = 120",
                            "Width = 1200"}) +
                   Label("I2", {"BorderStyle = 1 'Fixed Single", "Caption = \"Inch words wrap\"",
                                "Height = 495", "Left = 120", "Top = 480", "Width = 1500",
                                "WordWrap = -1 'True"})),
           // Characters are 120 twips across and 240 down.
           PictureBox(
               "PicChars",
               {"BackColor = &H00FFFFFF&", "Height = 1800", "Left = 2700", "ScaleHeight = 7.375",
                "ScaleMode = 4 'Character", "ScaleWidth = 15.75", "TabIndex = 3", "Top = 1440",
                "Width = 1920"},
               Label("C1", {"BorderStyle = 1 'Fixed Single", "Caption = \"Chars\"", "Height = 255",
                            "Left = 120", "Top = 120", "Width = 1200"}) +
                   Label("C2", {"AutoSize = -1 'True", "Caption = \"Sized chars\"", "Height = 195",
                                "Left = 120", "Top = 600", "Width = 900"}) +
                   Label("C3", {"Caption = \"Char words wrap\"", "Height = 495", "Left = 120",
                                "Top = 1080", "Width = 1000", "WordWrap = -1 'True"})),
       })});

  std::vector<std::string> lines;
  for (int style = 0; style <= 6; ++style) {
    const std::string y = std::to_string(120 + style * 240);
    lines.push_back(Block("Line S" + std::to_string(style),
                          {"BorderStyle = " + std::to_string(style), "X1 = 120", "X2 = 2000",
                           "Y1 = " + y, "Y2 = " + y}));
  }
  lines.push_back(Block("Line W3", {"BorderColor = &H000000FF&", "BorderWidth = 3", "X1 = 2400",
                                    "X2 = 4500", "Y1 = 120", "Y2 = 1500"}));
  lines.push_back(
      Block("Line W5", {"BorderColor = &H00FF0000&", "BorderStyle = 2 'Dash", "BorderWidth = 5",
                        "X1 = 2400", "X2 = 4500", "Y1 = 1500", "Y2 = 300"}));
  lines.push_back(Block(
      "Line X", {"DrawMode = 6 'Invert", "X1 = 2400", "X2 = 4500", "Y1 = 2000", "Y2 = 2000"}));
  lines.push_back(Block("Line Y", {"BorderColor = &H00FFFF00&", "DrawMode = 7 'Xor Pen",
                                   "X1 = 2400", "X2 = 4500", "Y1 = 2400", "Y2 = 2600"}));
  // At the form's top: the form file has no Y1 and Y2 lines.
  lines.push_back(Block("Line Z", {"BorderWidth = 3", "X1 = 120", "X2 = 2000"}));
  families.push_back({"lines", FormWith(lines)});

  std::vector<std::string> shapes;
  int n = 0;
  for (int kind = 0; kind <= 3; ++kind) {
    for (int variant = 0; variant < 4; ++variant, ++n) {
      std::vector<std::string> p = {
          "Height          =   600", "Left            =   " + std::to_string(120 + (n % 4) * 1150),
          "Shape           =   " + std::to_string(kind),
          "Top             =   " + std::to_string(120 + (n / 4) * 800), "Width           =   1000"};
      if (variant == 0) {
        p.insert(p.end(), {"BackColor       =   &H00FFFFFF&", "BackStyle       =   1  'Opaque",
                           "BorderStyle     =   2  'Dash"});
      } else if (variant == 1) {
        p.insert(p.end(), {"BorderColor     =   &H000000FF&", "BorderWidth     =   3",
                           "FillColor       =   &H00008000&",
                           "FillStyle       =   " + std::to_string(2 + kind)});
      } else if (variant == 2) {
        p.insert(p.end(), {"BackColor       =   &H0000FFFF&", "BackStyle       =   1  'Opaque",
                           "BorderStyle     =   3  'Dot", "FillColor       =   &H00FF0000&",
                           "FillStyle       =   0  'Solid"});
      } else {
        // A solid fill in the form's own (black) fill colour.
        p.insert(p.end(), {"FillStyle       =   0  'Solid"});
      }
      shapes.push_back(Shape("Shape" + std::to_string(n), p));
    }
  }
  families.push_back({"shapes", FormWith(shapes)});
  families.push_back(
      {"rounded_figures",
       FormWith({
           Shape("R1",
                 {"BackColor       =   &H00FFFFFF&", "BackStyle       =   1  'Opaque",
                  "Height          =   900", "Left            =   120", "Shape           =   4",
                  "Top             =   120", "Width           =   1800"}),
           Shape("R2",
                 {"BorderColor     =   &H000000FF&", "FillColor       =   &H00008000&",
                  "FillStyle       =   2", "Height          =   900", "Left            =   2400",
                  "Shape           =   5", "Top             =   120", "Width           =   1800"}),
           Shape("R3", {"BackColor       =   &H0000FFFF&", "BackStyle       =   1  'Opaque",
                        "BorderStyle     =   2  'Dash", "Height          =   900",
                        "Left            =   120", "Shape           =   4",
                        "Top             =   1500", "Width           =   1800"}),
           // A black pattern, the form's own fill colour.
           Shape("R4",
                 {"FillStyle       =   4", "Height          =   900", "Left            =   2400",
                  "Shape           =   4", "Top             =   1500", "Width           =   1800"}),
       })});
  families.push_back(
      {"three_d_frames",
       FormWith({
           Label("L1", {"BackStyle = 0 'Transparent", "Caption = \"Sunken\"", "Height = 255",
                        "Left = 240", "Tag = \"3D\"", "Top = 240", "Width = 1500"}),
           Label("L2",
                 {"BackColor = &H00FFFFFF&", "Caption = \"Raised\"", "Height = 255", "Left = 240",
                  "Tag = \"3D+\"", "Top = 720", "Width = 1500", "WordWrap = -1 'True"}),
           Block("Shape S1",
                 {"Height = 600", "Left = 2400", "Tag = \"3D+\"", "Top = 240", "Width = 1500"}),
           Block("Shape S2",
                 {"Height = 600", "Left = 2400", "Shape = 1", "Top = 1200", "Width = 1500"}),
       })});
  return families;
}

TEST(Preview, EveryControlOfEachFamilyDrawsWhatItDraws) {
  for (const Family& family : Families()) {
    PreviewFixture f;
    f.Convert(family.form);
    ExpectEachControlUnderItsThreshold(f.Draw("preview_" + family.name), family.name);
  }
}

// A deliberate fault in the generated text of one control.
struct Mutation {
  std::string fault;
  std::string form;
  std::string control;  // the figure that must rise, as the entry names it
  std::function<void(std::string&)> change;
  bool inThreeDRoutine = false;  // the change is made to the 3D routine, else to the code
};

// Replaces each place of from (one at least).
void ReplaceEach(std::string& text, std::string_view from, std::string_view to) {
  ReplaceOnce(text, from, to);
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::function<void(std::string&)> Replacing(std::string from, std::string to) {
  return [from, to](std::string& text) { ReplaceEach(text, from, to); };
}

// Drops the line (with its line break) that holds the text.
std::function<void(std::string&)> DroppingLineWith(std::string part) {
  return [part](std::string& text) {
    const std::size_t at = text.find(part);
    ASSERT_NE(at, std::string::npos) << "not found: " << part;
    const std::size_t start = text.rfind('\n', at) + 1;  // after the LF that ends the last line
    const std::size_t end = text.find('\n', at);
    text.erase(start, end - start + 1);
  };
}

// Replaces text in the 3D routine's temporary file, as the new form would get it.
void ChangeThreeDRoutine(PreviewFixture& f, const std::function<void(std::string&)>& change) {
  const std::string path = f.app.conversion.threeDFile;
  std::string text = testing::TempDir::ReadPath(path);
  change(text);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

std::vector<Mutation> Mutations() {
  // Each form holds the changed control and, apart from it, two of other families whose
  // figures must not move.
  const std::string witnesses =
      Label("Witness", {"BackStyle = 0 'Transparent", "Caption = \"Witness\"", "Height = 255",
                        "Left = 3000", "Top = 3000", "Width = 1500"}) +
      Block("Line Guard", {"X1 = 3000", "X2 = 4500", "Y1 = 3400", "Y2 = 3400"});
  const auto form = [&](const std::string& block) { return FormWith({block, witnesses}); };
  const std::string printLabel =
      Label("Big",
            {"BackStyle = 0 'Transparent", "Caption = \"Moved\"", "FontSize = 18",
             "ForeColor = &H000000FF&", "Height = 435", "Left = 120", "Top = 120", "Width = 1500"});
  const std::string rightLabel = Label(
      "Right", {"Alignment = 1 'Right Justify", "BackStyle = 0 'Transparent", "Caption = \"Right\"",
                "FontSize = 18", "Height = 435", "Left = 120", "Top = 120", "Width = 2400"});
  const std::string wrapLabel =
      Label("Wrap", {"BackStyle = 0 'Transparent", "Caption = \"Words that wrap onto lines\"",
                     "FontSize = 12", "Height = 855", "Left = 120", "Top = 120", "Width = 1500",
                     "WordWrap = -1 'True"});
  const std::string wideLabel = Label(
      "Wide", {"BackStyle = 0 'Transparent", "Caption = \"Left\"", "FontSize = 18", "Height = 435",
               "Left = 120", "Top = 120", "Width = 2400", "WordWrap = -1 'True"});
  const std::string line = Block("Line Thick", {"BorderColor = &H000000FF&", "BorderWidth = 5",
                                                "X1 = 120", "X2 = 2400", "Y1 = 300", "Y2 = 300"});
  const std::string box = Shape("Box", {"Height          =   600", "Left            =   120",
                                        "Top             =   120", "Width           =   1200"});
  const std::string oval =
      Shape("Oval", {"BackColor       =   &H0000FFFF&", "BackStyle       =   1  'Opaque",
                     "Height          =   900", "Left            =   120", "Shape           =   2",
                     "Top             =   120", "Width           =   1200"});
  const std::string dashed =
      Shape("Dashed",
            {"BackColor       =   &H0000FFFF&", "BackStyle       =   1  'Opaque",
             "BorderStyle     =   2  'Dash", "Height          =   800", "Left            =   120",
             "Shape           =   4", "Top             =   120", "Width           =   1800"});
  const std::string rounded = Shape(
      "Rounded", {"Height          =   800", "Left            =   120", "Shape           =   4",
                  "Top             =   120", "Width           =   1800"});
  const std::string sunken =
      Label("Sunken", {"BackStyle = 0 'Transparent", "Caption = \"Sunken\"", "Height = 255",
                       "Left = 240", "Tag = \"3D\"", "Top = 240", "Width = 1500"});
  const std::string windowColour =
      Label("Window", {"Caption = \"Window colour\"", "Height = 495", "Left = 120", "Top = 120",
                       "Width = 1500", "WordWrap = -1 'True"});
  const auto swapShades = [](std::string& text) {
    ReplaceEach(text, "), DrkShad&", "), Shade");
    ReplaceEach(text, "), LtShad&", "), DrkShad&");
    ReplaceEach(text, "), Shade", "), LtShad&");
  };
  return {
      {"a label moved by 100 twips", form(printLabel), "Big",
       Replacing("Form1.CurrentX =  120", "Form1.CurrentX =  220")},
      {"a caption's colour dropped", form(printLabel), "Big",
       DroppingLineWith("\tForm1.ForeColor = &H000000FF&")},
      {"DT_LEFT made DT_CENTER", form(wideLabel), "Wide",
       Replacing("qVWide, DT_LEFT Or", "qVWide, DT_CENTER Or")},
      {"WordWrap lost", form(wrapLabel), "Wrap",
       Replacing("qVWrap, DT_LEFT Or DT_WORDBREAK)", "qVWrap, DT_LEFT Or DT_SINGLELINE)")},
      {"Alignment swapped", form(rightLabel), "Right",
       Replacing("Form1.CurrentX =  120 + (2400 - (Form1.TextWidth(\"Right\"))) 'right aligned",
                 "Form1.CurrentX =  120")},
      {"a line's BorderWidth statement dropped", form(line), "Thick",
       DroppingLineWith("\tForm1.DrawWidth = 5")},
      {"a line's colour changed", form(line), "Thick",
       Replacing("), &H000000FF&", "), &H00FF0000&")},
      {"a box's , B removed", form(box), "Box", Replacing("&H80000008, B", "&H80000008")},
      {"a shape's outline step dropped", form(dashed), "Dashed",
       DroppingLineWith("'Finally Draw Rect. using desired Border")},
      {"an oval's aspect inverted", form(oval), "Oval", Replacing(", , ,  .75", ", , , 1.333333")},
      {"3D colours swapped", form(sunken), "Sunken", swapShades, true},
      {"a rounded corner's radius changed by a quarter", form(rounded), "Rounded",
       Replacing(",  100,  1, &H80000008", ",  125,  1, &H80000008")},
      {"a system colour handed to the API as it is", form(windowColour), "Window",
       Replacing("CreateSolidBrush%(GetSysColor&(5))", "CreateSolidBrush%(&H80000005)")},
  };
}

TEST(Preview, AFaultInOneControlsCodeRaisesItsFigureAndNoOther) {
  for (const Mutation& m : Mutations()) {
    SCOPED_TRACE(m.fault);
    PreviewFixture f;
    f.Convert(m.form);
    ExpectEachControlUnderItsThreshold(f.Draw(), "before the change");
    if (m.inThreeDRoutine)
      ChangeThreeDRoutine(f, m.change);
    else
      m.change(f.app.conversion.generatedCode);
    const preview::ConversionPreview wrong = f.Draw();
    ASSERT_TRUE(wrong.pictures) << wrong.error;
    bool found = false;
    for (const preview::ControlFigure& figure : wrong.pictures->figures) {
      if (figure.name == m.control) {
        found = true;
        EXPECT_GT(figure.share, ThresholdFor(figure)) << preview::FigureLine(figure);
      } else {
        EXPECT_LT(figure.share, ThresholdFor(figure)) << preview::FigureLine(figure);
      }
    }
    EXPECT_TRUE(found) << m.control;
  }
}

// A form where the code draws exactly what the controls draw: text placed with CurrentX and
// CurrentY, and a line. Measured 0.00%; moving the label's text 100 twips or giving it
// another colour changes some hundreds of pixels of its 2,000.
const std::string kExactForm =
    SmallForm({"BackColor = &H00C0C0C0&", "ClientHeight = 900", "ClientWidth = 3000"},
              {Block("Label Label1", {"BackStyle = 0 'Transparent", "Caption = \"Exact\"",
                                      "FontSize = 18", "ForeColor = &H00800000&", "Height = 495",
                                      "Left = 120", "Top = 120", "Width = 1800"}),
               Block("Line Line1", {"X1 = 120", "X2 = 2800", "Y1 = 720", "Y2 = 720"})});
constexpr double kExactThreshold = 1.0;

TEST(Preview, CatchesCodeThatDrawsElsewhereOrInAnotherColour) {
  PreviewFixture f;
  f.Convert(kExactForm);
  EXPECT_LT(DifferencePercent(f.Draw("preview_exact")), kExactThreshold);

  const std::string right = f.app.conversion.generatedCode;
  ReplaceOnce(f.app.conversion.generatedCode, "Form1.CurrentX =  120", "Form1.CurrentX =  220");
  EXPECT_GT(DifferencePercent(f.Draw("preview_moved")), kExactThreshold);

  f.app.conversion.generatedCode = right;
  ReplaceOnce(f.app.conversion.generatedCode, "Form1.ForeColor = &H00800000&",
              "Form1.ForeColor = &H00008000&");
  EXPECT_GT(DifferencePercent(f.Draw("preview_recoloured")), kExactThreshold);
}

TEST(Preview, AStatementItDoesNotKnowIsAnErrorWithItsLine) {
  PreviewFixture f;
  f.Convert(kExactForm);
  ReplaceOnce(f.app.conversion.generatedCode, "Sub QUORVA_PAINT\n\r",
              "Sub QUORVA_PAINT\n\r\tForm1.Sparkle 3\n\r");
  const preview::ConversionPreview preview = f.Draw();
  EXPECT_FALSE(preview.pictures);
  EXPECT_EQ(preview.error, "line 2 of the generated code: Form1.Sparkle 3: statement not known");
}

TEST(Preview, ACaptionSetThroughItsFunctionIsDrawnByIt) {
  for (const std::string wrap : {"WordWrap = 0 'False", "WordWrap = -1 'True"}) {
    PreviewFixture f;
    f.Convert(SmallForm(
        kGreyForm,
        {Block("Label Label1", {"BackColor = &H00FFFFFF&", "Caption = \"Before\"", "Height = 255",
                                "Left = 120", "Top = 120", "Width = 2400", wrap})}));
    const preview::ConversionPreview before = f.Draw();
    const preview::ConversionPreview after = f.Draw(
        wrap.starts_with("WordWrap = 0") ? "preview_caption_print" : "preview_caption_drawtext",
        {{"Label1", "A caption set later"}});
    ASSERT_TRUE(before.pictures && after.pictures) << before.error << after.error;
    EXPECT_NE(before.pictures->code.pixels, after.pictures->code.pixels) << wrap;
    EXPECT_NE(before.pictures->controls.pixels, after.pictures->controls.pixels) << wrap;
    // The caption function draws the new caption as the label shows it.
    ExpectEachControlUnderItsThreshold(after, wrap);
  }
}

TEST(Preview, ADataBoundLabelIsDrawnByItsRepositionCodeWithNoRecord) {
  PreviewFixture f;
  f.Convert(SmallForm(kGreyForm, {Block("Data Data1", {"Caption = \"Customers\"", "Height = 300",
                                                       "Left = 120", "Top = 3000", "Width = 2000"}),
                                  Block("Label lblName",
                                        {"BackColor = &H00FFFFFF&", "BorderStyle = 1 'Fixed Single",
                                         "Caption = \"lblName\"", "DataField = \"LastName\"",
                                         "DataSource = \"Data1\"", "Height = 285", "Left = 120",
                                         "Top = 120", "Width = 2400"})}));
  // Both show the empty box of a record-less label.
  ExpectEachControlUnderItsThreshold(f.Draw("preview_data_bound"), "data-bound");
}

TEST(Preview, AFormThatHadTheSupportRoutinesRunsItsOwn) {
  std::string form = SmallForm(
      kGreyForm,
      {Block("Shape Shape1", {"BackColor = &H00FFFFFF&", "BackStyle = 1 'Opaque", "Height = 900",
                              "Left = 120", "Shape = 4", "Top = 120", "Width = 1800"})});
  PreviewFixture first;
  first.Convert(form);
  // The routines the first conversion appended, as a converted form's code holds them.
  const std::string& code = first.app.conversion.generatedCode;
  std::string routines = code.substr(code.find("Sub DrawRndedRect"));
  for (std::size_t at = 0; (at = routines.find("\n\r", at)) != std::string::npos;)
    routines.replace(at, 2, "\r\n");
  PreviewFixture second;
  second.Convert(form + routines);
  EXPECT_EQ(second.app.conversion.generatedCode.find("Sub DrawRndedRect"), std::string::npos);
  ExpectEachControlUnderItsThreshold(second.Draw(), "the form's own routines");
}

TEST(Preview, TheSampleProject) {
  PreviewFixture f;
  f.Convert(
      testing::TempDir::ReadPath(std::string(QUORVA_SOURCE_DIR) + "/examples/sample/MAIN.FRM"));
  // The sheet and the report go to screenshots/sample_preview.png and .tsv. What differs is
  // the families' far edges: the boxes of Line B and BF, the small circle of the lamp (one
  // pixel wider and higher, a seventh of its box), the 3D frames' right and bottom edges
  // (measured 1.41% of the form).
  const preview::ConversionPreview preview = f.Draw("sample_preview");
  EXPECT_LT(DifferencePercent(preview), 2.0);
  ASSERT_TRUE(preview.pictures);
  EXPECT_EQ(preview.pictures->figures.size(), f.app.conversion.selectedControls.size());
}

TEST(Preview, AnMdiFormsPictureBoxesAreDrawnLikeAForms) {
  // An MDI form holds its labels in picture boxes aligned to its top or bottom.
  PreviewFixture f;
  f.Convert(
      "VERSION 2.00\r\nBegin MDIForm MDIForm1 \r\n   Caption         =   \"Main\"\r\n"
      "   ClientHeight    =   3000\r\n   ClientWidth     =   4800\r\n" +
      PictureBox("Tools",
                 {"Align = 1 'Align Top", "BackColor = &H00C0C0C0&", "Height = 600",
                  "ScaleHeight = 570", "ScaleWidth = 4770", "TabIndex = 0", "Width = 4800"},
                 Label("Title", {"BackStyle = 0 'Transparent", "Caption = \"Tool bar\"",
                                 "Height = 255", "Left = 120", "Top = 120", "Width = 1500"})) +
      PictureBox("Status",
                 {"Align = 2 'Align Bottom", "Height = 450", "ScaleHeight = 420",
                  "ScaleWidth = 4770", "TabIndex = 1", "Width = 4800"},
                 Label("Ready", {"Alignment = 1 'Right Justify", "Caption = \"Ready\"",
                                 "Height = 255", "Left = 2400", "Top = 60", "Width = 2200"})) +
      "End\r\n");
  const preview::ConversionPreview preview = f.Draw("preview_mdi_form");
  ExpectEachControlUnderItsThreshold(preview, "MDI form");
  ASSERT_TRUE(preview.pictures);
  const preview::PixelImage& controls = preview.pictures->controls;
  EXPECT_EQ(controls.width, 320);
  // The top box's grey across the form's width; the workspace white below it.
  EXPECT_EQ(controls.At(318, 20), preview::MakeRgb(192, 192, 192));
  EXPECT_EQ(controls.At(160, 100), preview::MakeRgb(255, 255, 255));
  // The bottom box holds the second label, at the form's bottom.
  ASSERT_EQ(preview.pictures->figures.size(), 2u);
  EXPECT_GT(preview.pictures->figures[1].box.top, 170);
}

TEST(Preview, LinesThatHoldNoFormAreNoFaultOfTheCode) {
  previewqt::QtCanvasFactory canvases;
  preview::PreviewInput input;
  input.formLines = {"VERSION 2.00", "Option Explicit"};
  EXPECT_THROW(preview::MakePreview(input, canvases), preview::InputError);
}

TEST(Preview, TheWindowGetsThePicturesOfTheConversionOrWhyThereAreNone) {
  PreviewFixture f;
  const previewqt::WindowPreview none = previewqt::PreviewForWindow(f.app);
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.error, "nothing has been converted yet");

  f.Convert(kExactForm);
  const previewqt::WindowPreview preview = previewqt::PreviewForWindow(f.app);
  ASSERT_TRUE(preview.ok) << preview.error.toStdString();
  for (const QImage* image :
       {&preview.images.controls, &preview.images.code, &preview.images.difference}) {
    EXPECT_EQ(image->size(), QSize(200, 60));  // the form's client area
  }
  EXPECT_EQ(preview.images.differentShare, 0.0);
}

// A Visual Basic 6 form as its Visual Basic 3 view gives it (the Font block as Font lines,
// Appearance and UseMnemonic as the file has them, a caption of two lines as an expression)
// on the button face, its default background: 320 x 240 pixels.
std::string VisualBasic6FamilyView() {
  std::string form = SmallForm(
      {"ClientHeight = 3600", "ClientWidth = 4800"},
      {Label("lblSunken", {"BorderStyle = 1 'Fixed Single", "Caption = \"Sunken 3D\"",
                           "Height = 300", "Left = 120", "Top = 120", "Width = 1800"}),
       Label("lblFlat",
             {"Appearance = 0 'Flat", "BackColor = &H00FFFFFF&", "BorderStyle = 1 'Fixed Single",
              "Caption = \"Flat\"", "Height = 300", "Left = 2400", "Top = 120", "Width = 1800"}),
       Label("lblArial",
             {"BackStyle = 0 'Transparent", "Caption = \"Arial bold\"", "FontName = \"Arial\"",
              "FontSize = 12", "FontBold = -1 'True", "FontItalic = 0 'False",
              "FontUnderline = 0 'False", "FontStrikethru = 0 'False", "FontCharset = 0",
              "Height = 375", "Left = 120", "Top = 600", "Width = 2400"}),
       Label("lblCyrillic",
             {"BackStyle = 0 'Transparent", "Caption = \"\xC0\xC1\xC2\xC3\xC4\"",
              "FontName = \"Arial\"", "FontSize = 12", "FontBold = 0 'False",
              "FontItalic = 0 'False", "FontUnderline = 0 'False", "FontStrikethru = 0 'False",
              "FontCharset = 204", "Height = 375", "Left = 2640", "Top = 600", "Width = 2000"}),
       Label("lblMnemonic",
             {"BackStyle = 0 'Transparent", "Caption = \"R&D\"", "Height = 300", "Left = 2400",
              "Top = 1200", "UseMnemonic = 0 'False", "Width = 1800"}),
       Label("lblTwo",
             {"BackStyle = 0 'Transparent", "Caption = \"One\" & Chr$(13) & Chr$(10) & \"Two\"",
              "Height = 495", "Left = 120", "Top = 1200", "Width = 1800"}),
       Shape("shpBox", {"FillColor       =   &H000000FF&", "FillStyle       =   0  'Solid",
                        "Height          =   600", "Left            =   2400",
                        "Top             =   1800", "Width           =   1500"}),
       Block("Line linRule", {"BorderColor = &H00FF0000&", "BorderWidth = 2", "X1 = 120",
                              "X2 = 2000", "Y1 = 2700", "Y2 = 2700"})});
  ReplaceOnce(form, "VERSION 2.00", "VERSION 5.00");
  return form;
}

// The 32-bit code for the form's controls, written by hand with the statements a Visual
// Basic 6 paint routine uses: DrawText through the 32-bit declarations in pixel rectangles,
// the sunken border as eight one-pixel edges in the system colours, the font set and reset
// around a label, the graphics methods for the shape and the line.
Lines VisualBasic6FamilyCode() {
  return {
      "Private Sub Edge (ByVal l As Long, ByVal t As Long, ByVal r As Long, ByVal b As Long, "
      "ByVal colourIndex As Long)",
      "\tDim e As RECT, hndBrush&, di&",
      "\te.Left = l: e.Top = t: e.Right = r: e.Bottom = b",
      "\thndBrush& = CreateSolidBrush(GetSysColor(colourIndex))",
      "\tdi& = FillRect(Form1.hDC, e, hndBrush&)",
      "\tdi& = DeleteObject(hndBrush&)",
      "End Sub",
      "Private Sub Label (ByVal l As Long, ByVal t As Long, ByVal r As Long, ByVal b As Long, "
      "ByVal Caption As String, ByVal Format As Long)",
      "\tDim q As RECT, di&",
      "\tq.Left = l: q.Top = t: q.Right = r: q.Bottom = b",
      "\tdi& = DrawText(Form1.hDC, Caption, Len(Caption), q, Format)",
      "End Sub",
      "Public Sub QUORVA_PAINT ()",
      "\t'lblSunken: the button face, the sunken border, the caption two pixels inside",
      "\tCall Edge(8, 8, 128, 28, 15)",
      "\tCall Edge(8, 8, 127, 9, 16): Call Edge(8, 8, 9, 27, 16)",
      "\tCall Edge(8, 27, 128, 28, 20): Call Edge(127, 8, 128, 28, 20)",
      "\tCall Edge(9, 9, 126, 10, 21): Call Edge(9, 9, 10, 26, 21)",
      "\tCall Edge(9, 26, 127, 27, 22): Call Edge(126, 9, 127, 27, 22)",
      "\tCall Label(10, 10, 126, 26, \"Sunken 3D\", DT_LEFT Or DT_WORDBREAK)",
      "\t'lblFlat: white, one black pixel round it",
      "\tDim qV As RECT, hndBrush&, di&",
      "\tqV.Left = 160: qV.Top = 8: qV.Right = 280: qV.Bottom = 28",
      "\thndBrush& = CreateSolidBrush(&HFFFFFF)",
      "\tdi& = FillRect(Form1.hDC, qV, hndBrush&)",
      "\tdi& = DeleteObject(hndBrush&)",
      "\thndBrush& = CreateSolidBrush(GetSysColor(6))",
      "\tdi& = FrameRect(Form1.hDC, qV, hndBrush&)",
      "\tdi& = DeleteObject(hndBrush&)",
      "\tCall Label(161, 9, 279, 27, \"Flat\", DT_LEFT Or DT_WORDBREAK)",
      "\t'lblArial and lblCyrillic: the Font block's font, then the form's again",
      "\tForm1.Font.Name = \"Arial\"",
      "\tForm1.Font.Size = 12",
      "\tForm1.Font.Bold = True",
      "\tCall Label(8, 40, 168, 65, \"Arial bold\", DT_LEFT Or DT_WORDBREAK)",
      "\tForm1.Font.Bold = False",
      "\tForm1.Font.Charset = 204",
      "\tCall Label(176, 40, 309, 65, \"\xC0\xC1\xC2\xC3\xC4\", DT_LEFT Or DT_WORDBREAK)",
      "\tForm1.Font.Charset = 0",
      "\tForm1.Font.Name = \"MS Sans Serif\"",
      "\tForm1.Font.Size = 8.25",
      "\t'lblMnemonic: the \"&\" drawn as it is",
      "\tCall Label(160, 80, 280, 100, \"R&D\", DT_LEFT Or DT_WORDBREAK Or DT_NOPREFIX)",
      "\t'lblTwo: two lines",
      "\tCall Label(8, 80, 128, 113, \"One\" & Chr$(13) & Chr$(10) & \"Two\", DT_LEFT Or "
      "DT_WORDBREAK)",
      "\t'shpBox",
      "\tForm1.FillColor = &H000000FF&",
      "\tForm1.FillStyle = 0",
      "\tForm1.Line (2400, 1800)-(3900, 2400), &H80000008, B",
      "\tForm1.FillStyle = 1",
      "\t'linRule",
      "\tForm1.DrawWidth = 2",
      "\tForm1.Line (120, 2700)-(2000, 2700), &H00FF0000&",
      "\tForm1.DrawWidth = 1",
      "End Sub",
  };
}

preview::PreviewInput VisualBasic6FamilyInput(Lines code) {
  preview::PreviewInput input;
  input.formLines = SplitLines(VisualBasic6FamilyView());
  input.version = &VisualBasic6();
  input.threeDAllRects = false;
  for (const char* label :
       {"lblSunken", "lblFlat", "lblArial", "lblCyrillic", "lblMnemonic", "lblTwo"}) {
    input.selectedEntries.push_back(std::string("Label ") + label);
    input.labelStyles[label] = "DrawText";
  }
  input.selectedEntries.insert(input.selectedEntries.end(), {"Shape shpBox", "Line linRule"});
  input.code = {{"quorvapi.bas", testing::ThirtyTwoBitApiModule()},
                {"the generated code", std::move(code)},
                {"Form_Paint", {"Sub Form_Paint ()", "\tCall QUORVA_PAINT", "End Sub"}}};
  return input;
}

preview::ConversionPreview DrawVisualBasic6Family(Lines code) {
  previewqt::QtCanvasFactory canvases;
  preview::ConversionPreview preview;
  try {
    preview.pictures = preview::MakePreview(VisualBasic6FamilyInput(std::move(code)), canvases);
  } catch (const std::exception& error) {
    preview.error = error.what();
  }
  return preview;
}

TEST(Preview, VisualBasic6ControlsAndTheir32BitCodeDrawAlike) {
  const preview::ConversionPreview preview = DrawVisualBasic6Family(VisualBasic6FamilyCode());
  ExpectEachControlUnderItsThreshold(preview, "Visual Basic 6");
  ASSERT_TRUE(preview.pictures);
  ASSERT_EQ(preview.pictures->figures.size(), 8u);
  // The button face is the form's own background; the sunken border's outer corner is grey.
  const preview::PixelImage& controls = preview.pictures->controls;
  EXPECT_EQ(controls.At(300, 200), preview::MakeRgb(192, 192, 192));
  EXPECT_EQ(controls.At(8, 8), preview::MakeRgb(128, 128, 128));
  EXPECT_EQ(controls.At(9, 9), preview::MakeRgb(0, 0, 0));
}

TEST(Preview, AVisualBasic6FaultRaisesItsControlsFigureAndNoOther) {
  struct Fault {
    std::string control;
    std::string from;
    std::string to;
  };
  const Fault faults[] = {
      // The border of Visual Basic 3 where the label is 3D.
      {"lblSunken", "\tCall Edge(9, 9, 126, 10, 21): Call Edge(9, 9, 10, 26, 21)",
       "\tCall Edge(9, 9, 126, 10, 15): Call Edge(9, 9, 10, 26, 15)"},
      // The character set left out: the bytes read as Windows-1252.
      {"lblCyrillic", "\tForm1.Font.Charset = 204", "\tForm1.Font.Charset = 0"},
      // "&" taken as an access key.
      {"lblMnemonic", "DT_LEFT Or DT_WORDBREAK Or DT_NOPREFIX)", "DT_LEFT Or DT_WORDBREAK)"},
      // The two lines drawn as one.
      {"lblTwo", "\"One\" & Chr$(13) & Chr$(10) & \"Two\"", "\"One\" & \"Two\""},
  };
  for (const Fault& fault : faults) {
    Lines code = VisualBasic6FamilyCode();
    const auto line = std::find_if(code.begin(), code.end(), [&](const std::string& text) {
      return text.find(fault.from) != std::string::npos;
    });
    ASSERT_NE(line, code.end()) << fault.from;
    line->replace(line->find(fault.from), fault.from.size(), fault.to);
    const preview::ConversionPreview preview = DrawVisualBasic6Family(std::move(code));
    ASSERT_TRUE(preview.pictures) << preview.error;
    for (const preview::ControlFigure& figure : preview.pictures->figures) {
      if (figure.name == fault.control)
        EXPECT_GT(figure.share, ThresholdFor(figure)) << preview::FigureLine(figure);
      else
        EXPECT_LT(figure.share, ThresholdFor(figure)) << preview::FigureLine(figure);
    }
  }
}

TEST(Preview, AVisualBasic6FormConvertedIsDrawnFromItsView) {
  // The form as Visual Basic 6 writes it: library-qualified types, an ActiveX library and its
  // control, Font blocks (one inside a picture box), a caption of two lines kept in the .frx,
  // the attributes after the form's block.
  const std::string form =
      "VERSION 5.00\r\n"
      "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n"
      "Begin VB.Form Form1 \r\n"
      "   BackColor       =   &H00C0C0C0&\r\n"
      "   ClientHeight    =   3600\r\n"
      "   ClientWidth     =   4800\r\n"
      "   Begin MSComctlLib.ProgressBar Progress1 \r\n"
      "      Height          =   255\r\n"
      "      Left            =   2400\r\n"
      "      TabIndex        =   3\r\n"
      "      Top             =   3000\r\n"
      "      Width           =   2000\r\n"
      "   End\r\n"
      "   Begin VB.PictureBox Picture1 \r\n"
      "      BackColor       =   &H00FFFFFF&\r\n"
      "      Height          =   1200\r\n"
      "      Left            =   2400\r\n"
      "      ScaleHeight     =   1140\r\n"
      "      ScaleWidth      =   2040\r\n"
      "      TabIndex        =   0\r\n"
      "      Top             =   120\r\n"
      "      Width           =   2100\r\n"
      "      Begin VB.Label lblInside \r\n"
      "         BackStyle       =   0  'Transparent\r\n"
      "         Caption         =   \"In the box\"\r\n"
      "         BeginProperty Font \r\n"
      "            Name            =   \"Arial\"\r\n"
      "            Size            =   12\r\n"
      "            Charset         =   0\r\n"
      "            Weight          =   700\r\n"
      "            Underline       =   0   'False\r\n"
      "            Italic          =   -1  'True\r\n"
      "            Strikethrough   =   0   'False\r\n"
      "         EndProperty\r\n"
      "         Height          =   375\r\n"
      "         Left            =   120\r\n"
      "         TabIndex        =   1\r\n"
      "         Top             =   120\r\n"
      "         Width           =   1800\r\n"
      "      End\r\n"
      "      Begin VB.Shape shpMark \r\n"
      "         FillColor       =   &H000000FF&\r\n"
      "         FillStyle       =   0  'Solid\r\n"
      "         Height          =   300\r\n"
      "         Left            =   120\r\n"
      "         Top             =   600\r\n"
      "         Width           =   600\r\n"
      "      End\r\n"
      "   End\r\n"
      "   Begin VB.Label lblNotes \r\n"
      "      BackStyle       =   0  'Transparent\r\n"
      "      Caption         =   $\"FORM1.frx\":0000\r\n"
      "      BeginProperty Font \r\n"
      "         Name            =   \"MS Sans Serif\"\r\n"
      "         Size            =   8.25\r\n"
      "         Charset         =   0\r\n"
      "         Weight          =   400\r\n"
      "         Underline       =   0   'False\r\n"
      "         Italic          =   0   'False\r\n"
      "         Strikethrough   =   0   'False\r\n"
      "      EndProperty\r\n"
      "      Height          =   735\r\n"
      "      Left            =   120\r\n"
      "      TabIndex        =   2\r\n"
      "      Top             =   120\r\n"
      "      Width           =   1800\r\n"
      "      WordWrap        =   -1  'True\r\n"
      "   End\r\n"
      "   Begin VB.Line linRule \r\n"
      "      BorderColor     =   &H00800000&\r\n"
      "      BorderWidth     =   2\r\n"
      "      X1              =   120\r\n"
      "      X2              =   2000\r\n"
      "      Y1              =   1500\r\n"
      "      Y2              =   1500\r\n"
      "   End\r\n"
      "End\r\n"
      "Attribute VB_Name = \"Form1\"\r\n"
      "Attribute VB_GlobalNameSpace = False\r\n"
      "Attribute VB_Creatable = False\r\n"
      "Attribute VB_PredeclaredId = True\r\n"
      "Attribute VB_Exposed = False\r\n"
      "Option Explicit\r\n";
  PreviewFixture f;
  f.version = &VisualBasic6();
  // The .frx holds the caption's length (4 bytes, little-endian), then its bytes.
  f.dir.Write("FORM1.frx", std::string("\x10\0\0\0First line\r\nNext", 20));
  f.Convert(form);
  const preview::ConversionPreview preview = f.Draw("preview_visual_basic_6");
  ExpectEachControlUnderItsThreshold(preview, "Visual Basic 6 form");
  ASSERT_TRUE(preview.pictures);
  ASSERT_EQ(preview.pictures->figures.size(), 4u);
  // The caption from the .frx is drawn on two lines: the second line's text lies below the
  // first line's height within the label.
  const preview::PixelImage& controls = preview.pictures->controls;
  bool inkOnSecondLine = false;
  for (int y = 8 + 14; y < 8 + 26; ++y) {
    for (int x = 8; x < 60; ++x)
      inkOnSecondLine = inkOnSecondLine || controls.At(x, y) == preview::MakeRgb(0, 0, 0);
  }
  EXPECT_TRUE(inkOnSecondLine);
}

TEST(Preview, AFontsBytesAreReadInItsCharacterSetsCodePage) {
  struct Case {
    int charset;
    std::string bytes;
    QString text;
  };
  const Case cases[] = {
      {0, "\x80\xC0", QString::fromUtf8("\u20AC\u00C0")},    // ANSI: Windows-1252
      {204, "\xC0\xFF", QString::fromUtf8("\u0410\u044F")},  // Cyrillic: Windows-1251
      {238, "\xC8\xE8", QString::fromUtf8("\u010C\u010D")},  // Central European: Windows-1250
      {161, "\xC1", QString::fromUtf8("\u0391")},            // Greek: Windows-1253
      {255, "\xC4", QString::fromUtf8("\u2500")},            // OEM: code page 437
      {77, "\xC0", QString::fromUtf8("\u00C0")},             // none Windows draws: as ANSI
  };
  for (const Case& c : cases)
    EXPECT_EQ(previewqt::FromCharsetBytes(c.bytes, c.charset), c.text) << c.charset;
}

}  // namespace
}  // namespace quorva
