// The scans of a form file: text-form test, form and picture-box properties, containers,
// existing support routines, control blocks and the form header copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "basic/text.h"
#include "formfile/containers.h"
#include "formfile/control_block.h"
#include "formfile/existing_routines.h"
#include "formfile/form_header.h"
#include "formfile/form_properties.h"
#include "formfile/picture_box_properties.h"
#include "formfile/property_line.h"
#include "formfile/text_form.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using namespace std::string_literals;
using testing::FixturePath;
using testing::TempDir;
using testing::TestPlatform;

std::string Joined(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

TEST(PropertyLine, ValueIsTrimmedTextAfterFirstEquals) {
  EXPECT_EQ(ReadPropertyValue("   Caption         =   \"a = b\"  "), "\"a = b\"");
  EXPECT_EQ(ReadPropertyValue("AutoRedraw = -1  'True"), "-1  'True");
  EXPECT_EQ(ReadPropertyValue("   no equals sign here  "), "no equals sign here");
  EXPECT_EQ(ReadPropertyValue("Tag ="), "");
  EXPECT_EQ(PropertyKey("      Caption         =   \"x\""), "CAPTION  ");
  EXPECT_EQ(PropertyKey("End"), "END");
  // A line written with fewer blanks than Visual Basic pads it with names the same property.
  EXPECT_EQ(PropertyKey("Caption = \"x\""), "CAPTION  ");
  EXPECT_EQ(PropertyKey("Height=255"), "HEIGHT   ");
  EXPECT_EQ(PropertyKey("FontStrikethru=0"), "FONTSTRIK");
}

TEST(IsTextForm, AcceptsVersionOrBeginWithinTenCharacters) {
  TempDir dir;
  dir.Write("A.FRM", "VERSION 2.00\r\nBegin Form Form1\r\nEnd\r\n");
  dir.Write("B.FRM", "   begin Form Form1\r\nEnd\r\n");
  dir.Write("C.FRM", "version 2.00\nBegin Form Form1\n");
  TestPlatform t;
  EXPECT_TRUE(IsTextForm(t.platform, dir.Path(), "A.FRM"));
  EXPECT_TRUE(IsTextForm(t.platform, dir.Path(), " B.FRM "));
  EXPECT_TRUE(IsTextForm(t.platform, dir.Path(), "C.FRM"));
  EXPECT_TRUE(t.dialogs.Messages().empty());
}

TEST(IsTextForm, RefusesBinaryEmptyAndLateKeywordWithMessage) {
  TempDir dir;
  dir.Write("EMPTY.FRM", "");
  dir.Write("LATE.FRM", "xxxxxxxxxxVERSION 2.00\r\n");
  const std::string refusal =
      std::string(" isn't a valid VB text File.") + std::string(LB) + std::string(LB) +
      "Make sure this Form is saved in text format." + std::string(LB) + std::string(LB) +
      "Use Visual Basic to save this file as text" + std::string(LB) + "and try again.";
  struct Case {
    std::string directory;
    std::string name;
  };
  for (const Case& c : {Case{testing::FixturePath(""), "BINARY.FRM"}, Case{dir.Path(), "EMPTY.FRM"},
                        Case{dir.Path(), "LATE.FRM"}}) {
    SCOPED_TRACE(c.name);
    TestPlatform t;
    EXPECT_FALSE(IsTextForm(t.platform, c.directory, c.name));
    ASSERT_EQ(t.dialogs.Messages().size(), 1u);
    EXPECT_EQ(t.dialogs.Messages()[0].text, c.name + refusal);
    EXPECT_EQ(t.dialogs.Messages()[0].icon, Icon::Information);
  }
}

TEST(IsTextForm, EmptyNameIsRefusedSilently) {
  TestPlatform t;
  EXPECT_FALSE(IsTextForm(t.platform, FixturePath(""), "   "));
  EXPECT_TRUE(t.dialogs.Messages().empty());
}

TEST(FormFileScans, UnopenableFormEndsTheProgramWithMessage) {
  TempDir dir;
  const std::string missing = dir.Path() + "MISSING.FRM";
  const std::string expected = "File not found" + std::string(LB) + std::string(LB) +
                               "Not able to open the form file." + std::string(LB) +
                               std::string(LB) + missing;
  const std::vector<std::function<void(Platform&)>> scans = {
      [&](Platform& p) { IsTextForm(p, dir.Path(), "MISSING.FRM"); },
      [&](Platform& p) { ReadFormProperties(p, missing); },
      [&](Platform& p) { LoadPictureBoxProperties(p, missing, "Picture1"); },
      [&](Platform& p) { ScanContainers(p, missing); },
      [&](Platform& p) { ScanExistingRoutines(p, missing); },
  };
  for (std::size_t i = 0; i < scans.size(); ++i) {
    SCOPED_TRACE(i);
    TestPlatform t;
    t.dialogs.SetBusyPointer(true);
    t.dialogs.SetMainWindowEnabled(false);
    EXPECT_THROW(scans[i](t.platform), ProgramEnd);
    ASSERT_EQ(t.dialogs.Messages().size(), 1u);
    EXPECT_EQ(t.dialogs.Messages()[0].text, expected);
  }
}

TEST(FormFileScans, PointerAndWindowAreResetBeforeTheEnd) {
  TempDir dir;
  TestPlatform t;
  struct Watch : ProgramExit {
    Dialogs* dialogs;
    bool busy = true, enabled = false;
    [[noreturn]] void ExitProgram() override {
      busy = dialogs->BusyPointer();
      enabled = dialogs->MainWindowEnabled();
      throw ProgramEnd{};
    }
  } watch;
  watch.dialogs = &t.dialogs;
  Platform platform{t.dialogs, t.files, t.drives, watch};
  t.dialogs.SetBusyPointer(true);
  t.dialogs.SetMainWindowEnabled(false);
  EXPECT_THROW(ReadFormProperties(platform, dir.Path() + "NONE.FRM"), ProgramEnd);
  EXPECT_FALSE(watch.busy);
  EXPECT_TRUE(watch.enabled);
}

TEST(ReadFormProperties, ReadsDrawingPropertiesUpToScaleMode) {
  TestPlatform t;
  const FormProperties form = ReadFormProperties(t.platform, FixturePath("MAIN.FRM"));
  EXPECT_EQ(form.formPrefix, "frmMain.");
  SurfaceProperties expected;
  expected.autoRedraw = "-1  'True";
  expected.backColor = "&H00C0C0C0&";
  expected.drawWidth = "2";
  expected.fontBold = "0   'False";
  expected.fontItalic = "-1  'True";
  expected.fontName = "\"Arial\"";
  expected.fontSize = "9.75";
  expected.foreColor = "&H00FF0000&";
  expected.scaleMode = "3  'Pixel";
  EXPECT_EQ(form.surface, expected);
  EXPECT_FALSE(t.dialogs.BusyPointer());
  EXPECT_TRUE(t.dialogs.MainWindowEnabled());
}

TEST(ReadFormProperties, StopsAtFirstPropertyAfterScaleMode) {
  // ScaleWidth ends the scan, so the out-of-order BackColor after it is not seen.
  TestPlatform t;
  const FormProperties form = ReadFormProperties(t.platform, FixturePath("NOSCALE.FRM"));
  EXPECT_EQ(form.formPrefix, "Form2.");
  EXPECT_EQ(form.surface, SurfaceProperties{});
}

TEST(ReadFormProperties, StopsAtUnlistedKeyAndHandlesOddFiles) {
  TempDir dir;
  struct Case {
    std::string name;
    std::string contents;
    std::string formPrefix;
    std::string backColor;
    std::string foreColor;
  };
  const std::vector<Case> cases = {
      // A control's Begin line ends the properties; the control's values are not the form's.
      {"control.frm",
       Joined({"VERSION 2.00", "Begin Form Form1", "   BackColor       =   &H00FFFFFF&",
               "   Begin Label Label1", "      ForeColor       =   &H000000FF&", "   End", "End"}),
       "Form1.", "&H00FFFFFF&", ""},
      // A line without "=" gives its whole text; a name padded with fewer blanks than Visual
      // Basic pads it with ("Caption =") is the same property and the scan goes on.
      {"noequals.frm",
       Joined({"VERSION 2.00", "Begin Form Form1", "   BackColor", "   Caption = \"x\"",
               "   ForeColor       =   &H1&", "End"}),
       "Form1.", "BackColor", "&H1&"},
      // An unlisted name stops it, however it is padded.
      {"unlisted.frm",
       Joined({"VERSION 2.00", "Begin Form Form1", "   BackColor = 1", "   Palette = 2",
               "   ForeColor = &H1&", "End"}),
       "Form1.", "1", ""},
      // Visual Basic 3 writes no FontCharset: in its forms the name is as unlisted as any.
      {"charset.frm",
       Joined({"VERSION 2.00", "Begin Form Form1", "   BackColor       =   1",
               "   FontCharset     =   0", "   ForeColor       =   &H1&", "End"}),
       "Form1.", "1", ""},
      // Ends inside the form block, LF line ends.
      {"truncated.frm", "VERSION 2.00\nBegin Form   Form3  \n   BackColor       =   &H00FF&\n",
       "Form3.", "&H00FF&", ""},
      {"empty.frm", "", "", "", ""},
      {"noform.frm", Joined({"VERSION 2.00", "Begin MDIForm MDIForm1", "   BackColor = 1", "End"}),
       "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform t;
    const FormProperties form = ReadFormProperties(t.platform, dir.Write(c.name, c.contents));
    EXPECT_EQ(form.formPrefix, c.formPrefix);
    EXPECT_EQ(form.surface.backColor, c.backColor);
    EXPECT_EQ(form.surface.foreColor, c.foreColor);
  }
}

TEST(ReadFormProperties, SurvivesHugeLinesAndNulBytes) {
  TempDir dir;
  std::string contents = "VERSION 2.00\r\nBegin Form F\0x\r\n"s;
  contents += "   BackColor       =   " + std::string(100000, '7') + "\r\n";
  contents += std::string("   FontName        =   \"A\0B\"\r\nEnd\r\n", 36);
  TestPlatform t;
  const FormProperties form = ReadFormProperties(t.platform, dir.Write("nul.frm", contents));
  EXPECT_EQ(form.formPrefix, std::string("F\0x.", 4));
  EXPECT_EQ(form.surface.backColor, std::string(100000, '7'));
  EXPECT_EQ(form.surface.fontName, std::string("\"A\0B\"", 5));
}

// A property line as Visual Basic writes it: the name padded to 16 columns, then "=   ".
std::string PaddedLine(std::string_view indent, std::string name, std::string_view value) {
  name.resize(16, ' ');
  return std::string(indent) + name + "=   " + std::string(value);
}

// Every property Visual Basic writes for a form before ScaleMode, in its order, with the value
// each drawing property must come back with (empty for the properties passed over).
const std::vector<std::pair<std::string, std::string>> kAllFormProperties = {
    {"AutoRedraw", "-1  'True"},
    {"BackColor", "&H00C0C0C0&"},
    {"BorderStyle", ""},
    {"Caption", ""},
    {"ClientHeight", ""},
    {"ClientLeft", ""},
    {"ClientTop", ""},
    {"ClientWidth", ""},
    {"ClipControls", ""},
    {"ControlBox", ""},
    {"DrawMode", "6  'Invert"},
    {"DrawStyle", "2  'Dot"},
    {"DrawWidth", "3"},
    {"Enabled", ""},
    {"FillColor", "&H000000FF&"},
    {"FillStyle", "0  'Solid"},
    {"FontBold", "0   'False"},
    {"FontItalic", "-1  'True"},
    {"FontName", "\"Arial\""},
    {"FontSize", "9.75"},
    {"FontStrikethru", "-1  'True"},
    {"FontTransparent", "0   'False"},
    {"FontUnderline", "-1  'True"},
    {"ForeColor", "&H00FF0000&"},
    {"Height", ""},
    {"HelpContextID", ""},
    {"Icon", ""},
    {"KeyPreview", ""},
    {"Left", ""},
    {"LinkMode", ""},
    {"LinkTopic", ""},
    {"MaxButton", ""},
    {"MDIChild", ""},
    {"MinButton", ""},
    {"MousePointer", ""},
    {"Name", ""},
    {"Picture", ""},
    {"ScaleHeight", ""},
    {"ScaleLeft", ""},
    {"ScaleMode", "3  'Pixel"},
};

// The drawing properties a form block lists, as they are held.
SurfaceProperties AllDrawingProperties() {
  SurfaceProperties s;
  s.autoRedraw = "-1  'True";
  s.backColor = "&H00C0C0C0&";
  s.drawMode = "6  'Invert";
  s.drawStyle = "2  'Dot";
  s.drawWidth = "3";
  s.fillColor = "&H000000FF&";
  s.fillStyle = "0  'Solid";
  s.fontBold = "0   'False";
  s.fontItalic = "-1  'True";
  s.fontName = "\"Arial\"";
  s.fontSize = "9.75";
  s.fontStrikeThru = "-1  'True";
  s.fontTransparent = "0   'False";
  s.fontUnderline = "-1  'True";
  s.foreColor = "&H00FF0000&";
  s.scaleMode = "3  'Pixel";
  return s;
}

TEST(ReadFormProperties, EveryPropertyBeforeScaleModeIsReadOrPassedOver) {
  // Each property that may precede ScaleMode lets the scan go on (a missing one would leave
  // ScaleMode and the values after it empty); the passed-over ones fill no field; ScaleTop
  // ends the scan, so the BackColor after it is not seen.
  std::vector<std::string> lines = {"VERSION 2.00", "Begin Form frmAll "};
  for (const auto& [name, value] : kAllFormProperties)
    lines.push_back(PaddedLine("   ", name, value.empty() ? "1" : value));
  lines.push_back(PaddedLine("   ", "ScaleTop", "0"));
  lines.push_back(PaddedLine("   ", "BackColor", "&H00FFFFFF&"));
  lines.push_back("End");
  std::string contents;
  for (const std::string& line : lines)
    contents += line + "\r\n";
  TempDir dir;
  TestPlatform t;
  const FormProperties form = ReadFormProperties(t.platform, dir.Write("all.frm", contents));
  EXPECT_EQ(form.formPrefix, "frmAll.");
  EXPECT_EQ(form.surface, AllDrawingProperties());
}

TEST(LoadPictureBoxProperties, EveryPropertyBeforeScaleModeIsReadOrPassedOver) {
  // The box's own AutoRedraw and the other properties before ScaleMode are passed over; its
  // drawing properties are read; TabIndex ends the scan.
  const std::vector<std::pair<std::string, std::string>> properties = {
      {"Align", ""},
      {"AutoRedraw", ""},
      {"AutoSize", ""},
      {"BackColor", "&H00C0C0C0&"},
      {"BorderStyle", ""},
      {"ClipControls", ""},
      {"DataField", ""},
      {"DataSource", ""},
      {"DragIcon", ""},
      {"DragMode", ""},
      {"DrawMode", "6  'Invert"},
      {"DrawStyle", "2  'Dot"},
      {"DrawWidth", "3"},
      {"Enabled", ""},
      {"FillColor", "&H000000FF&"},
      {"FillStyle", "0  'Solid"},
      {"FontBold", "0   'False"},
      {"FontItalic", "-1  'True"},
      {"FontName", "\"Arial\""},
      {"FontSize", "9.75"},
      {"FontStrikethru", "-1  'True"},
      {"FontTransparent", "0   'False"},
      {"FontUnderline", "-1  'True"},
      {"ForeColor", "&H00FF0000&"},
      {"Height", ""},
      {"HelpContextID", ""},
      {"Index", ""},
      {"Left", ""},
      {"LinkItem", ""},
      {"LinkMode", ""},
      {"LinkTimeout", ""},
      {"LinkTopic", ""},
      {"MousePointer", ""},
      {"Name", ""},
      {"Picture", ""},
      {"ScaleHeight", ""},
      {"ScaleLeft", ""},
      {"ScaleMode", "3  'Pixel"},
  };
  std::string contents = "VERSION 2.00\r\nBegin Form Form1\r\n";
  for (const char* index : {"1", "4"}) {
    contents += "   Begin PictureBox Picture3 \r\n";
    for (const auto& [name, value] : properties) {
      const std::string text = name == "Index" ? index : value.empty() ? "-1  'True" : value;
      contents += PaddedLine("      ", name, text) + "\r\n";
    }
    contents += PaddedLine("      ", "TabIndex", "0") + "\r\n";
    contents += PaddedLine("      ", "BackColor", "&H00FFFFFF&") + "\r\n";
    contents += "   End\r\n";
  }
  contents += "End\r\n";
  TempDir dir;
  const std::string path = dir.Write("boxes.frm", contents);
  SurfaceProperties expected = AllDrawingProperties();
  expected.autoRedraw.clear();
  for (const char* name : {"Picture3", "Picture3(1)", "Picture3(4)"}) {
    SCOPED_TRACE(name);
    TestPlatform t;
    EXPECT_EQ(LoadPictureBoxProperties(t.platform, path, name), expected);
  }
  TestPlatform t;
  EXPECT_EQ(LoadPictureBoxProperties(t.platform, path, "Picture3(2)"), SurfaceProperties{});
}

TEST(LoadPictureBoxProperties, FindsTheNamedBoxOrElement) {
  struct Case {
    std::string name;
    std::string backColor;
    std::string fontName;
    std::string scaleMode;
    std::string drawMode;
    std::string fontSize;
  };
  const std::vector<Case> cases = {
      // Element 1 follows element 0, whose colour and font were read before its Index line.
      {"Picture2(1)", "&H0000FF00&", "", "3  'Pixel", "", ""},
      {" Picture2( 0 ) ", "&H000000FF&", "\"Courier New\"", "", "", ""},
      {"Picture2(7)", "", "", "", "", ""},
      // Picture1 is not Picture10, which comes first in the file.
      {"Picture1", "", "", "", "6  'Invert", "12"},
      {"Picture10", "&H00FFFF00&", "", "", "", ""},
      {"Picture9", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform t;
    const SurfaceProperties box =
        LoadPictureBoxProperties(t.platform, FixturePath("MAIN.FRM"), c.name);
    SurfaceProperties expected;
    expected.backColor = c.backColor;
    expected.fontName = c.fontName;
    expected.scaleMode = c.scaleMode;
    expected.drawMode = c.drawMode;
    expected.fontSize = c.fontSize;
    EXPECT_EQ(box, expected);
    EXPECT_FALSE(t.dialogs.BusyPointer());
  }
}

TEST(LoadPictureBoxProperties, AutoRedrawOfABoxIsPassedOver) {
  TempDir dir;
  const std::string path = dir.Write(
      "box.frm",
      Joined({"Begin Form F", "   Begin PictureBox P", "      AutoRedraw      =   -1  'True",
              "      BackColor       =   &H00FF00FF&", "      TabIndex        =   0",
              "      ForeColor       =   &H1&", "   End", "End"}));
  TestPlatform t;
  SurfaceProperties expected;
  expected.backColor = "&H00FF00FF&";
  EXPECT_EQ(LoadPictureBoxProperties(t.platform, path, "P"), expected);
}

TEST(ScanContainers, ListsEachContainerOnceSorted) {
  TestPlatform t;
  const std::vector<std::string> expected = {"Frame Frame1", "PictureBox Picture1",
                                             "PictureBox Picture2(1)"};
  EXPECT_EQ(ScanContainers(t.platform, FixturePath("MAIN.FRM")), expected);
}

TEST(ScanContainers, NestedContainersAndFormsWithout) {
  TempDir dir;
  const std::string nested =
      dir.Write("nested.frm",
                Joined({"Begin Form F", "   Begin PictureBox Outer", "      Index = 4",
                        "      Begin PictureBox Inner", "         Begin Label L1", "         End",
                        "      End", "      Begin Label L2", "      End", "   End", "End"}));
  const std::string flat =
      dir.Write("flat.frm", Joined({"Begin Form F", "   Begin Label L1", "   End", "End"}));
  TestPlatform t;
  EXPECT_EQ(ScanContainers(t.platform, nested),
            (std::vector<std::string>{"PictureBox Inner", "PictureBox Outer(4)"}));
  EXPECT_TRUE(ScanContainers(t.platform, flat).empty());
  EXPECT_TRUE(ScanContainers(t.platform, "").empty());
}

TEST(ScanExistingRoutines, RecognisesGeneratedHeadersInAnyCase) {
  TestPlatform t;
  const ExistingRoutines found = ScanExistingRoutines(t.platform, FixturePath("MAIN.FRM"));
  EXPECT_TRUE(found.hasDrawRndedRect);
  EXPECT_FALSE(found.hasDrawRndedRectPic);
  EXPECT_FALSE(found.hasUntToPxl);
  EXPECT_TRUE(found.hasUntToPxlPic);

  TempDir dir;
  const std::string other = dir.Write(
      "other.frm",
      Joined({"Sub DrawRndedRectPic (Pic As Control, Wd!)",
              "  FUNCTION UntToPxl (UserForm As Form)", "' Sub DrawRndedRect (Frm As Form, Wd!)",
              "Sub DrawRndedRect(Frm As Form, Wd!)"}));
  const ExistingRoutines more = ScanExistingRoutines(t.platform, other);
  EXPECT_FALSE(more.hasDrawRndedRect);  // the comment and the header without its blank
  EXPECT_TRUE(more.hasDrawRndedRectPic);
  EXPECT_TRUE(more.hasUntToPxl);
  EXPECT_FALSE(more.hasUntToPxlPic);

  // A Static procedure is one of the form's procedures too.
  const std::string statics =
      dir.Write("static.frm", Joined({"Static Sub DrawRndedRect (Frm As Form, Wd!)",
                                      "  static  Function UntToPxlPic (UserPic As Control)"}));
  const ExistingRoutines found2 = ScanExistingRoutines(t.platform, statics);
  EXPECT_TRUE(found2.hasDrawRndedRect);
  EXPECT_TRUE(found2.hasUntToPxlPic);
}

LineReader ReaderOf(std::initializer_list<std::string_view> lines) {
  Lines all;
  for (std::string_view line : lines)
    all.emplace_back(line);
  return LineReader(std::move(all));
}

TEST(ReadIndexAhead, FindsIndexButNeverTabIndex) {
  struct Case {
    LineReader reader;
    std::string index;
    std::size_t consumed;
  };
  std::vector<Case> cases;
  cases.push_back({ReaderOf({"   Caption = \"Index of items\"", "   Height = 255",
                             "   Index           =   2  ", "   Left = 120", "End"}),
                   "2", 3});
  cases.push_back({ReaderOf({"   Caption = \"Total\"", "   TabIndex = 6", "   End", "Begin Label X",
                             "Index = 3"}),
                   "", 3});
  cases.push_back({ReaderOf({"   Height = 1"}), "", 1});
  for (Case& c : cases) {
    EXPECT_EQ(ReadIndexAhead(c.reader), c.index);
    EXPECT_EQ(c.reader.Position(), c.consumed);
  }
}

TEST(ReadControlBlock, ReturnsLinesAsReadThroughEnd) {
  LineReader reader = ReaderOf({"      Caption = \"A\"  ", "      Index = 5", "   End  ", "Next"});
  const std::string block = ReadControlBlock(reader);
  EXPECT_EQ(block, "      Caption = \"A\"  \n\r      Index = 5\n\r   End  \n\r");
  EXPECT_EQ(ControlIndexSuffix(block), "(5)");
  std::string next;
  ASSERT_TRUE(reader.ReadLine(next));
  EXPECT_EQ(next, "Next");

  LineReader truncated = ReaderOf({"      Caption = \"A\"", "      Height = 5"});
  EXPECT_EQ(ReadControlBlock(truncated), "");
}

TEST(ControlIndexSuffix, OnlyAnIndexPropertyCounts) {
  const std::string lb(LB);
  EXPECT_EQ(
      ControlIndexSuffix("   Caption = \"Index = 5\"" + lb + "   TabIndex = 2" + lb + "End" + lb),
      "");
  EXPECT_EQ(ControlIndexSuffix("   index   =   12  " + lb + "End" + lb), "(12)");
  EXPECT_EQ(ControlIndexSuffix("   Caption = \"x\"" + lb + "   Index = 3" + lb + "End" + lb),
            "(3)");
  EXPECT_EQ(ControlIndexSuffix(""), "");
}

TEST(CopyFormHeader, CopiesDescriptionAndStopsAtCode) {
  TempDir dir;
  TestPlatform t;
  FileResult<std::unique_ptr<OutputFile>> out =
      t.files.OpenOutput(dir.Path() + "OUT.FRM", WriteMode::Replace);
  ASSERT_TRUE(out.ok());
  std::optional<LineReader> rest = CopyFormHeader(t.platform, FixturePath("MAIN.FRM"), *out.value);
  ASSERT_TRUE(out.value->Close() == FileError::None);
  ASSERT_TRUE(rest.has_value());
  std::string line;
  ASSERT_TRUE(rest->ReadLine(line));
  EXPECT_EQ(line, "Option Explicit");
  const std::string original = testing::ReadFixture("MAIN.FRM");
  const std::string header = original.substr(0, original.find("Option Explicit"));
  EXPECT_EQ(dir.Read("OUT.FRM"), header);
}

TEST(CopyFormHeader, ReportsUnopenableFileAndGoesOn) {
  TempDir dir;
  TestPlatform t;
  FileResult<std::unique_ptr<OutputFile>> out =
      t.files.OpenOutput(dir.Path() + "OUT.FRM", WriteMode::Replace);
  ASSERT_TRUE(out.ok());
  const std::string missing = dir.Path() + "NEW.FRM";
  EXPECT_FALSE(CopyFormHeader(t.platform, missing, *out.value).has_value());
  ASSERT_EQ(t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(t.dialogs.Messages()[0].text,
            "File not found" + std::string(LB) + std::string(LB) + "Unable to Open the Form File " +
                missing +
                " in order to perform Search/Replace operation on old code references to controls "
                "that no longer exist.");
}

}  // namespace
}  // namespace quorva
