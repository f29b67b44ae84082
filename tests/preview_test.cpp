// The preview of each family of generated code: a small form converted and drawn both ways,
// whose pixel difference stays below a threshold measured for it; code that draws wrongly or
// cannot be interpreted is caught. The sheets go to screenshots/ in the build directory.
#include <gtest/gtest.h>

#include <algorithm>

#include "previewqt/preview_window.h"
#include "support/preview_fixture.h"
#include "support/temp_dir.h"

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

struct Family {
  std::string name;
  std::string form;
  // The threshold, measured (the difference this form gives today) with a margin, and what
  // the difference that remains is.
  double threshold;
  std::string remainder;
};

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
       }),
       // Measured 1.24%.
       1.6,
       "the background and border boxes of Line BF and Line B take in their far corner, one "
       "pixel right of and below the label's own; centred text is placed by half widths and "
       "may fall one pixel off; the bordered text starts at the 15-twip margin"});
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
           Label("A2", {"AutoSize = -1 'True", "BackColor = &H0000FF00&",
                        "Caption = \"Sized and wrapped words\"", "Height = 390", "Left = 1800",
                        "Top = 1200", "Width = 1200", "WordWrap = -1 'True"}),
           Label("T1", {"BackStyle = 0 'Transparent", "Caption = \"API tag\"", "Height = 255",
                        "Left = 120", "Tag = \"API\"", "Top = 2000", "Width = 1500"}),
       }),
       // Measured 0.94%.
       1.25,
       "the bordered label's text: Visual Basic keeps it inside the border, DrawText in the "
       "same rectangle as the frame starts one pixel further up and left"});
  families.push_back(
      {"picture_box_labels",
       FormWith({
           Block(
               "PictureBox PicPixels",
               {"BackColor = &H00800000&", "Height = 900", "Left = 120", "ScaleHeight = 58",
                "ScaleMode = 3 'Pixel", "ScaleWidth = 158", "TabIndex = 0", "Top = 120",
                "Width = 2400"},
               Label("P1", {"BackStyle = 0 'Transparent", "Caption = \"Pixels\"",
                            "ForeColor = &H00FFFFFF&", "Height = 255", "Left = 120", "Top = 120",
                            "Width = 1200"}) +
                   Label("P2", {"BackStyle = 0 'Transparent", "Caption = \"Pixel box words wrap\"",
                                "ForeColor = &H00FFFFFF&", "Height = 495", "Left = 1200",
                                "Top = 120", "Width = 1000", "WordWrap = -1 'True"})),
           Block(
               "PictureBox PicTwips",
               {"Height = 900", "Left = 120", "ScaleHeight = 870", "ScaleWidth = 2370",
                "TabIndex = 1", "Top = 1200", "Width = 2400"},
               Label("T1", {"Alignment = 1 'Right Justify", "Caption = \"Twips\"", "Height = 255",
                            "Left = 120", "Top = 120", "Width = 1200"}) +
                   Label("T2", {"Caption = \"Twips box words wrap\"", "Height = 495", "Left = 1300",
                                "Top = 120", "Width = 1000", "WordWrap = -1 'True"})),
           Block("PictureBox PicInches",
                 {"BackColor = &H00FFFFFF&", "Height = 1200", "Left = 2700", "ScaleHeight = 0.8125",
                  "ScaleMode = 5 'Inch", "ScaleWidth = 1.3125", "TabIndex = 2", "Top = 120",
                  "Width = 1920"},
                 Label("I1", {"Caption = \"Inches\"", "Height = 255", "Left = 120", "Top = 120",
                              "Width = 1200"}) +
                     Label("I2", {"BorderStyle = 1 'Fixed Single", "Caption = \"Inch words wrap\"",
                                  "Height = 495", "Left = 120", "Top = 480", "Width = 1500",
                                  "WordWrap = -1 'True"})),
       }),
       // Measured 0.47%.
       0.75,
       "as for labels on the form: the bordered DrawText label's text one pixel up and left"});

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
  // Measured 0.00%: a Line control and the Line method draw the same segment.
  families.push_back({"lines", FormWith(lines), 0.1, "none"});

  std::vector<std::string> shapes;
  int n = 0;
  for (int kind = 0; kind <= 3; ++kind) {
    for (int variant = 0; variant < 3; ++variant, ++n) {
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
      } else {
        p.insert(p.end(), {"BackColor       =   &H0000FFFF&", "BackStyle       =   1  'Opaque",
                           "BorderStyle     =   3  'Dot", "FillColor       =   &H00FF0000&",
                           "FillStyle       =   0  'Solid"});
      }
      shapes.push_back(Shape("Shape" + std::to_string(n), p));
    }
  }
  families.push_back(
      {"shapes", FormWith(shapes),
       // Measured 3.35%.
       4.25,
       "Line B and Circle take in their far edge: each rectangle, square, oval and circle of "
       "the code is one pixel wider and higher than the Shape control, which keeps within its "
       "box"});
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
       }),
       // Measured 3.80%.
       4.75,
       "the rounded figure's geometry: its top lies 45 twips above the control's, its bottom "
       "90 twips and its right side 45 twips inside the control's, so the code's figure is "
       "three pixels higher and narrower and six pixels shorter"});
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
       }),
       // Measured 1.51%.
       2.0,
       "the frame's right and bottom edges lie one margin beyond left + width and top + "
       "height, two pixels outside the figure instead of one; the boxes as for shapes"});
  return families;
}

TEST(Preview, EachFamilyOfGeneratedCodeDrawsWhatItsControlsDraw) {
  for (const Family& family : Families()) {
    PreviewFixture f;
    f.Convert(family.form);
    const preview::ConversionPreview preview = f.Draw("preview_" + family.name);
    EXPECT_LT(DifferencePercent(preview), family.threshold)
        << family.name << "; what may differ: " << family.remainder;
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
    // The caption function draws the new caption as the label shows it: the boxes of the
    // Print style as in the family above (measured 0.23%), DrawText's text exactly (0.00%).
    EXPECT_LT(DifferencePercent(after), 0.5) << wrap;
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
  const preview::ConversionPreview preview = f.Draw("preview_data_bound");
  // Both show the empty box of a record-less label; the boxes differ as in the family of
  // Print-style labels (measured 0.46%).
  EXPECT_LT(DifferencePercent(preview), 0.6);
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
  // The rounded figure's geometry as in its family (measured 1.73%).
  EXPECT_LT(DifferencePercent(second.Draw()), 2.25);
}

TEST(Preview, TheSampleProject) {
  PreviewFixture f;
  f.Convert(
      testing::TempDir::ReadPath(std::string(QUORVA_SOURCE_DIR) + "/examples/sample/MAIN.FRM"));
  // Every family of the sample as above, the rounded rectangle's geometry weighing most
  // (measured 2.37%).
  EXPECT_LT(DifferencePercent(f.Draw("sample_preview")), 3.0);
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

}  // namespace
}  // namespace quorva
