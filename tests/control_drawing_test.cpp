// The controls as Visual Basic draws them, from their property lines: what each label, line
// and shape puts on the canvas of its surface, and where picture boxes lie on the form.
#include <gtest/gtest.h>

#include "platform/lines.h"
#include "preview/control_drawing.h"
#include "preview/form_tree.h"
#include "preview/scene.h"
#include "support/preview_forms.h"
#include "support/recording_canvas.h"
#include "versions/visual_basic_version.h"

namespace quorva {
namespace {

using namespace preview;
using testing::Block;
using testing::RecordingCanvas;
using testing::ReplaceOnce;
using testing::SmallForm;

Scene SceneOf(const std::string& form, const std::vector<std::string>& entries,
              const VisualBasicVersion& version = VisualBasic3()) {
  std::optional<FormBlock> tree = ReadFormTree(SplitLines(form));
  EXPECT_TRUE(tree);
  return BuildScene(std::move(*tree), entries, 15, version);
}

// A Visual Basic 6 form as its Visual Basic 3 view gives it: the blocks of SmallForm under
// the first line VERSION 5.00.
std::string VisualBasic6View(std::initializer_list<std::string_view> properties,
                             std::initializer_list<std::string_view> blocks) {
  std::string form = SmallForm(properties, blocks);
  ReplaceOnce(form, "VERSION 2.00", "VERSION 5.00");
  return form;
}

// The log of drawing the scene's controls on recording canvases, one per surface.
std::vector<std::vector<std::string>> Drawn(const Scene& scene,
                                            const ControlDrawingOptions& options = {}) {
  std::vector<RecordingCanvas> canvases(scene.surfaces.size());
  std::vector<PixelCanvas*> layers;
  for (RecordingCanvas& canvas : canvases)
    layers.push_back(&canvas);
  DrawControls(scene, layers, options);
  std::vector<std::vector<std::string>> logs;
  for (const RecordingCanvas& canvas : canvases)
    logs.push_back(canvas.log);
  return logs;
}

TEST(ControlDrawing, LabelsFillFrameAndSizeThemselvesAsVisualBasicDrawsThem) {
  const Scene scene = SceneOf(
      SmallForm(
          {}, {Block("Label Plain", {"Caption = \"Plain\"", "Height = 300", "Left = 150",
                                     "Top = 300", "Width = 1500"}),
               Block("Label Framed", {"Alignment = 1 'Right Justify", "BackStyle = 0",
                                      "BorderStyle = 1 'Fixed Single", "Caption = \"Right\"",
                                      "Height = 300", "Left = 150", "Top = 750", "Width = 1500"}),
               Block("Label Sized", {"AutoSize = -1 'True", "BackColor = &H0000FFFF&",
                                     "Caption = \"Auto\"", "FontBold = 0 'False", "Height = 195",
                                     "Left = 150", "Top = 900", "Width = 1500"}),
               Block("Label Bound", {"BackStyle = 0", "Caption = \"Bound\"", "DataField = \"Name\"",
                                     "DataSource = \"Data1\"", "Height = 300", "Left = 150",
                                     "Top = 1200", "Width = 1500"}),
               Block("Label Unchosen", {"Caption = \"Left out\""})}),
      {"Label Plain", "Label Framed", "Label Sized", "Label Bound"});
  const std::vector<std::string> expected = {
      // A label's background is the window colour unless it says otherwise.
      "FillRect 10,20-110,40 brush 0 #FFFFFF",
      "Clip 10,20-110,40",
      "Text 10,20 \"Plain\" #000000 MS Sans Serif 11 bold",
      "Clip none",
      // The border is inside the label, the text inside the border.
      "Rectangle 10,50-110,70 pen #000000 w1 s0 brush 1 #000000",
      "Clip 11,51-109,69",
      "Text 79,51 \"Right\" #000000 MS Sans Serif 11 bold",
      "Clip none",
      // A self-sizing label takes its caption's size: 4 characters on one line.
      "FillRect 10,60-34,70 brush 0 #FFFF00",
      "Clip 10,60-34,70",
      "Text 10,60 \"Auto\" #000000 MS Sans Serif 11",
      "Clip none",
      // Without a record to show, a data-bound label's caption is empty.
      "Clip 10,80-110,100",
      "Text 10,80 \"\" #000000 MS Sans Serif 11 bold",
      "Clip none",
  };
  EXPECT_EQ(Drawn(scene)[0], expected);

  ControlDrawingOptions changed;
  changed.captions["Plain"] = "New";
  EXPECT_EQ(Drawn(scene, changed)[0][2], "Text 10,20 \"New\" #000000 MS Sans Serif 11 bold");
}

TEST(ControlDrawing, LinesAndShapesWithTheirStylesFillsAndFrames) {
  const Scene scene = SceneOf(
      SmallForm({}, {Block("Line Dots", {"BorderStyle = 3 'Dot", "DrawMode = 7 'Xor Pen", "X1 = 15",
                                         "X2 = 300", "Y1 = 30", "Y2 = 30"}),
                     Block("Shape Square", {"Height = 600", "Left = 0", "Shape = 1",
                                            "Tag = \"3D+\"", "Top = 150", "Width = 1500"}),
                     Block("Shape Oval",
                           {"BackColor = &H0000FFFF&", "BackStyle = 1 'Opaque", "BorderWidth = 3",
                            "FillColor = &H0000FF00&", "FillStyle = 4 'Upward Diagonal",
                            "Height = 300", "Left = 0", "Shape = 2", "Top = 900", "Width = 600"})}),
      {"Line Dots", "Shape Square", "Shape Oval"});
  ControlDrawingOptions options;
  options.threeDAllRects = false;
  const std::vector<std::string> expected = {
      "Line 1,2-20,2 pen #000000 w1 s2 op7",
      // A square is centred in its box; the raised frame lies one pixel outside it.
      "Rectangle 30,10-70,50 pen #000000 w1 s0 brush 1 #000000",
      "Line 29,9-70,9 pen #FFFFFF w1 s0",
      "Line 29,9-29,50 pen #FFFFFF w1 s0",
      "Line 70,9-70,50 pen #808080 w1 s0",
      "Line 29,50-70,50 pen #808080 w1 s0",
      // The back colour, the fill pattern over it, the border last.
      "Ellipse 0,60-40,80 pen #000000 w1 s5 brush 0 #FFFF00",
      "Ellipse 0,60-40,80 pen #000000 w1 s5 brush 4 #00FF00",
      "Ellipse 0,60-40,80 pen #000000 w3 s0 brush 1 #000000",
  };
  EXPECT_EQ(Drawn(scene, options)[0], expected);
}

TEST(ControlDrawing, PictureBoxesLieInTheirContainersAndShowWhenTheyHoldAChosenControl) {
  const std::string box =
      "   Begin PictureBox Pic \r\n"
      "      Height          =   600\r\n"
      "      Index           =   1\r\n"
      "      Left            =   1500\r\n"
      "      ScaleMode       =   3  'Pixel\r\n"
      "      Top             =   300\r\n"
      "      Width           =   1500\r\n"
      "      Begin Label Inside \r\n"
      "         Caption         =   \"In\"\r\n"
      "      End\r\n"
      "   End\r\n";
  const std::string frame = Block(
      "Frame Frame1", {"Height = 900", "Left = 150", "Top = 1500", "Width = 900"},
      Block("PictureBox Empty",
            {"BorderStyle = 0 'None", "Height = 300", "Left = 150", "Top = 150", "Width = 300"}));
  const Scene scene =
      SceneOf(SmallForm({"ClientHeight = 3000", "ClientWidth = 4500"}, {box, frame}),
              {"Label Pic(1).Inside"});
  ASSERT_EQ(scene.surfaces.size(), 3u);
  EXPECT_EQ(scene.Form().client, (PixelRect{0, 0, 300, 200}));
  EXPECT_EQ(scene.surfaces[1].name, "Pic(1)");
  EXPECT_EQ(scene.surfaces[1].outer, (PixelRect{100, 20, 200, 60}));
  EXPECT_EQ(scene.surfaces[1].client, (PixelRect{101, 21, 199, 59}));  // inside the border
  EXPECT_EQ(scene.surfaces[1].scale.mode, 3);
  EXPECT_TRUE(scene.surfaces[1].shown);
  EXPECT_EQ(scene.surfaces[2].client, (PixelRect{20, 110, 40, 130}));  // in the frame
  EXPECT_FALSE(scene.surfaces[2].shown);
  ASSERT_EQ(scene.controls.size(), 1u);
  EXPECT_EQ(scene.controls[0].surface, 1);
}

TEST(ControlDrawing, VisualBasic6LabelsWithTheirBordersFontsAndDefaults) {
  const Scene scene = SceneOf(
      VisualBasic6View(
          {}, {Block("Label Sunken", {"BorderStyle = 1 'Fixed Single", "Caption = \"Sunken\"",
                                      "Height = 300", "Left = 150", "Top = 300", "Width = 1500"}),
               Block("Label Flat",
                     {"Appearance = 0 'Flat", "BorderStyle = 1 'Fixed Single", "Caption = \"Flat\"",
                      "Height = 300", "Left = 150", "Top = 750", "Width = 1500"}),
               Block("Label Cyrillic",
                     {"BackStyle = 0 'Transparent", "Caption = \"&\xC0\xC1\"",
                      "FontName = \"Arial\"", "FontSize = 12", "FontBold = -1 'True",
                      "FontItalic = 0 'False", "FontUnderline = 0 'False",
                      "FontStrikethru = 0 'False", "FontCharset = 204", "Height = 375",
                      "Left = 150", "Top = 1200", "UseMnemonic = 0 'False", "Width = 1500"}),
               Block("Label Lines", {"BackStyle = 0 'Transparent",
                                     "Caption = \"One\" & Chr$(13) & Chr$(10) & \"\"\"Two\"\"\"",
                                     "Height = 450", "Left = 150", "Top = 1800", "Width = 1500"})}),
      {"Label Sunken", "Label Flat", "Label Cyrillic", "Label Lines"}, VisualBasic6());
  const std::vector<std::string> expected = {
      // The button face behind a label, its font not bold: Visual Basic 6's defaults.
      "FillRect 10,20-110,40 brush 0 #C0C0C0",
      // A 3D label's sunken border: the outer ring in the button shadow and highlight, the
      // inner one in the 3D dark shadow and light; the right and bottom edges take the
      // corners they share with the top and left ones.
      "Line 10,20-108,20 pen #808080 w1 s0",
      "Line 10,20-10,38 pen #808080 w1 s0",
      "Line 10,39-109,39 pen #FFFFFF w1 s0",
      "Line 109,20-109,39 pen #FFFFFF w1 s0",
      "Line 11,21-107,21 pen #000000 w1 s0",
      "Line 11,21-11,37 pen #000000 w1 s0",
      "Line 11,38-108,38 pen #C0C0C0 w1 s0",
      "Line 108,21-108,38 pen #C0C0C0 w1 s0",
      // The text two pixels inside.
      "Clip 12,22-108,38",
      "Text 12,22 \"Sunken\" #000000 MS Sans Serif 11",
      "Clip none",
      // A flat label's border is Visual Basic 3's: one black pixel.
      "FillRect 10,50-110,70 brush 0 #C0C0C0",
      "Rectangle 10,50-110,70 pen #000000 w1 s0 brush 1 #000000",
      "Clip 11,51-109,69",
      "Text 11,51 \"Flat\" #000000 MS Sans Serif 11",
      "Clip none",
      // The Font block's lines with the character set; without mnemonics "&" is drawn.
      "Clip 10,80-110,105",
      "Text 10,80 \"&\xC0\xC1\" #000000 Arial 16 bold charset 204",
      "Clip none",
      // A caption of two lines, written as an expression.
      "Clip 10,120-110,150",
      "Text 10,120 \"One\" #000000 MS Sans Serif 11",
      "Text 10,130 \"\"Two\"\" #000000 MS Sans Serif 11",
      "Clip none",
  };
  EXPECT_EQ(Drawn(scene)[0], expected);
  EXPECT_EQ(scene.Form().properties.backColor, "&H8000000F&");
  EXPECT_EQ(scene.Form().properties.fontBold, "0 'False");
  // The same form read as Visual Basic 3's keeps Visual Basic 3's defaults.
  const Scene old =
      SceneOf(SmallForm({}, {Block("Label Sunken", {"BorderStyle = 1"})}), {"Label Sunken"});
  EXPECT_EQ(old.Form().properties.backColor, "&H80000005");
  EXPECT_EQ(Drawn(old)[0][1], "Rectangle 0,0-0,0 pen #000000 w1 s0 brush 1 #000000");
}

}  // namespace
}  // namespace quorva
