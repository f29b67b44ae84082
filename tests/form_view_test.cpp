// The Visual Basic 3 view of Visual Basic 4 to 6 forms, the refusals of forms it cannot be
// made of, and the scans that read forms as written (control blocks, data file references).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "basic/text.h"
#include "formfile/control_block.h"
#include "formfile/data_file_references.h"
#include "formfile/existing_routines.h"
#include "formfile/form_open.h"
#include "formfile/form_properties.h"
#include "formfile/form_view.h"
#include "formfile/picture_box_properties.h"
#include "formfile/surface_defaults.h"
#include "platform/caching_files.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;
using testing::TestPlatform;
using Lines = std::vector<std::string>;

std::string Joined(const Lines& lines, std::string_view end) {
  std::string text;
  for (const std::string& line : lines)
    text += line + std::string(end);
  return text;
}

// A 4-byte little-endian length and the text, as the .frx holds a text.
std::string FrxText(std::string_view text) {
  std::string bytes;
  std::size_t length = text.size();
  for (int i = 0; i < 4; ++i, length >>= 8)
    bytes.push_back(static_cast<char>(length & 0xFF));
  return bytes + std::string(text);
}

struct ViewCase {
  const char* name;
  Lines form;
  std::string frx;  // the bytes of frmMain.frx beside the form; none when empty
  Lines view;
};

const std::vector<ViewCase>& ViewCases() {
  static const std::vector<ViewCase> cases = {
      {"font block inside a picture box",
       {"VERSION 5.00",
        "Begin VB.Form frmMain ",
        "   BackColor       =   &H8000000F&",
        "   Caption         =   \"Main\"",
        "   Begin VB.PictureBox picHeader ",
        "      Height          =   735",
        "      Begin VB.Label lblTitle ",
        "         Alignment       =   2  'Center",
        "         BeginProperty Font ",
        "            Name            =   \"Arial\"",
        "            Size            =   12",
        "            Charset         =   0",
        "            Weight          =   700",
        "            Underline       =   0   'False",
        "            Italic          =   -1  'True",
        "            Strikethrough   =   0   'False",
        "         EndProperty",
        "         Height          =   375",
        "      End",
        "   End",
        "End"},
       "",
       {"VERSION 5.00", "Begin Form frmMain ", "   BackColor       =   &H8000000F&",
        "   Caption         =   \"Main\"", "   Begin PictureBox picHeader ",
        "      Height          =   735", "      Begin Label lblTitle ",
        "         Alignment       =   2  'Center", "         FontName        =   \"Arial\"",
        "         FontSize        =   12", "         FontBold        =   -1  'True",
        "         FontItalic      =   -1  'True", "         FontUnderline   =   0   'False",
        "         FontStrikethru  =   0   'False", "         FontCharset     =   0",
        "         Height          =   375", "      End", "   End", "End"}},
      {"nested other blocks go as units, a Font inside them too",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Begin VB.Label lblA ",
        "      BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED} ",
        "         Type            =   1", "         BeginProperty Inner ",
        "            Format          =   \"0.00\"", "            BeginProperty Font ",
        "               Name            =   \"Arial\"", "            EndProperty",
        "         EndProperty", "         End             =   5", "      EndProperty",
        "      Caption         =   \"A\"", "   End", "End"},
       "",
       {"VERSION 5.00", "Begin Form frmMain ", "   Begin Label lblA ",
        "      Caption         =   \"A\"", "   End", "End"}},
      {"a Font with a class id, FONT in upper case, a light weight",
       {"VERSION 4.00", "Begin VB.Form frmMain ",
        "   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} ",
        "      Name            =   \"Courier New\"", "      Size            =   9.75",
        "      Weight          =   400", "   EndProperty", "   Begin vb.Label lblB ",
        "      beginproperty FONT ", "         name            =   \"Tahoma\"",
        "         WEIGHT          =   800", "         Charset         =   238", "      endproperty",
        "   End", "End"},
       "",
       {"VERSION 4.00", "Begin Form frmMain ", "   FontName        =   \"Courier New\"",
        "   FontSize        =   9.75", "   FontBold        =   0   'False", "   Begin Label lblB ",
        "      FontName        =   \"Tahoma\"", "      FontBold        =   -1  'True",
        "      FontCharset     =   238", "   End", "End"}},
      {".frx captions: one line, several lines, quotes; a binary Picture kept",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Picture         =   \"frmMain.frx\":0000",
        "   Begin VB.Label lblOne ", "      Caption         =   $\"frmMain.frx\":0008", "   End",
        "   Begin VB.Label lblTwo ", "      Caption         =   $\"frmMain.frx\":0015", "   End",
        "   Begin VB.Label lblQuote ", "      Caption         =   $\"FRMMAIN.FRX\":002f", "   End",
        "End"},
       std::string("\x04\0\0\0PICT", 8) + FrxText("Long text") +
           FrxText("first\r\nsecond\r\n\r\nthird") + FrxText("say \"hi\""),
       {"VERSION 5.00", "Begin Form frmMain ", "   Picture         =   \"frmMain.frx\":0000",
        "   Begin Label lblOne ", "      Caption         =   \"Long text\"", "   End",
        "   Begin Label lblTwo ",
        "      Caption         =   \"first\" & Chr$(13) & Chr$(10) & \"second\" & Chr$(13) & "
        "Chr$(10) & Chr$(13) & Chr$(10) & \"third\"",
        "   End", "   Begin Label lblQuote ", "      Caption         =   \"say \"\"hi\"\"\"",
        "   End", "End"}},
      {"an ActiveX control block kept, its library's Object line left out",
       {"VERSION 5.00",
        "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"",
        "Object = \"{67397AA1-7FB1-11D0-B148-00A0C922E820}#6.0#0\"; \"MSADODC.OCX\"",
        "Begin VB.Form frmMain ", "   Begin MSComctlLib.ListView lvItems ",
        "      Height          =   1000", "      _Version        =   393217",
        "      BeginProperty ColumnHeaders {A0A5D2C1-A1E9-11D0-9B3C-00A0C91110ED} ",
        "         NumItems        =   1",
        "         BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628} ",
        "            Text            =   \"Name\"", "         EndProperty", "      EndProperty",
        "   End", "   Begin VB.Shape shpBox ", "      Appearance      =   0  'Flat", "   End",
        "End"},
       "",
       {"VERSION 5.00", "Begin Form frmMain ", "   Begin MSComctlLib.ListView lvItems ",
        "      Height          =   1000", "      _Version        =   393217", "   End",
        "   Begin Shape shpBox ", "      Appearance      =   0  'Flat", "   End", "End"}},
      {"an ActiveX control's properties named like Begin and End lines left out",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Begin MSComCtl2.MonthView mvDates ",
        "      BeginDate       =   36526", "      EndDate         =   37000",
        "      End_Of_Week     =   7", "      Height          =   2000", "   End",
        "   Begin VB.Label lblA ", "      Caption         =   \"A\"", "   End", "End"},
       "",
       {"VERSION 5.00", "Begin Form frmMain ", "   Begin MSComCtl2.MonthView mvDates ",
        "      Height          =   2000", "   End", "   Begin Label lblA ",
        "      Caption         =   \"A\"", "   End", "End"}},
      {"attributes after the form's block left out, the code kept",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Begin VB.Line linTop ",
        "      X2              =   100", "   End", "End", "Attribute VB_Name = \"frmMain\"",
        "Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = False",
        "Attribute VB_PredeclaredId = True", "Attribute VB_Exposed = False", "Option Explicit", "",
        "Private Sub Form_Load()",
        "    Caption = $\"not.frx\":0000 ' code is never read as properties", "End Sub"},
       "",
       {"VERSION 5.00", "Begin Form frmMain ", "   Begin Line linTop ",
        "      X2              =   100", "   End", "End", "Option Explicit", "",
        "Private Sub Form_Load()",
        "    Caption = $\"not.frx\":0000 ' code is never read as properties", "End Sub"}},
  };
  return cases;
}

TEST(FormView, TurnsEachConstructIntoVisualBasic3LinesWhateverTheLineEnds) {
  for (const ViewCase& c : ViewCases()) {
    for (const std::string_view end : {"\r\n", "\n"}) {
      SCOPED_TRACE(std::string(c.name) + (end.size() == 1 ? " (LF)" : " (CR LF)"));
      TempDir dir;
      const std::string path = dir.Write("frmMain.frm", Joined(c.form, end));
      if (!c.frx.empty())
        dir.Write("frmMain.frx", c.frx);
      TestPlatform t;
      const LineReader view = OpenFormFileOrEnd(t.platform, path);
      EXPECT_EQ(view.AllLines(), c.view);
      EXPECT_TRUE(t.dialogs.Messages().empty());
    }
  }
}

TEST(FormView, BeginLinesDropOnlyTheVisualBasicLibrary) {
  EXPECT_EQ(BeginLineInView("   Begin VB.Label lblX "), "   Begin Label lblX ");
  EXPECT_EQ(BeginLineInView("begin  vb.Shape s"), "begin  Shape s");
  EXPECT_EQ(BeginLineInView("   Begin MSComctlLib.ListView lv"),
            "   Begin MSComctlLib.ListView lv");
  EXPECT_EQ(BeginLineInView("   Begin VBX.Label l"), "   Begin VBX.Label l");
  EXPECT_EQ(BeginLineInView("   Caption = \"Begin VB.Label\""), "   Caption = \"Begin VB.Label\"");
}

TEST(FormView, ReadsVisualBasic3FormsAsTheyAre) {
  TempDir dir;
  // Lines a view would change, in a form that is not read through one.
  const Lines form = {"VERSION 2.00",
                      "Object = x",
                      "Begin Form Form1 ",
                      "   Caption         =   $\"a.frx\":0000",
                      "End",
                      "Attribute VB_Name = 1"};
  const std::string path = dir.Write("FORM1.FRM", Joined(form, "\r\n"));
  TestPlatform t;
  const LineReader lines = OpenFormFileOrEnd(t.platform, path);
  EXPECT_FALSE(IsViewedForm(lines));
  EXPECT_EQ(lines.AllLines(), form);
}

TEST(FormView, OpensTheFormAsWrittenForItsWriter) {
  TempDir dir;
  const Lines form = {"VERSION 5.00", "Begin VB.Form frmMain ", "End", "Attribute VB_Name = \"x\""};
  const std::string path = dir.Write("frmMain.frm", Joined(form, "\r\n"));
  TestPlatform t;
  EXPECT_EQ(OpenFormFileAsWrittenOrEnd(t.platform, path).AllLines(), form);
  EXPECT_TRUE(IsViewedForm(OpenFormFileAsWrittenOrEnd(t.platform, path)));
}

TEST(FormView, RefusesABlockThatNeverEndsAndATextTheFrxDoesNotHold) {
  struct Case {
    const char* name;
    Lines form;
    std::string frx;  // none when empty
    std::string message;
  };
  const Case cases[] = {
      {"block running into the control's End",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Begin VB.Label lblA ",
        "      BeginProperty Font ", "         Name = \"Arial\"", "   End", "End"},
       "",
       "frmMain.frm, line 4: the property block Font has no EndProperty."},
      {"nested block running into the end of the file",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   BeginProperty Panels {1} ",
        "      BeginProperty Panel1 ", "      EndProperty"},
       "",
       "frmMain.frm, line 3: the property block Panels has no EndProperty."},
      {"missing .frx",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Begin VB.Label lblA ",
        "      Caption         =   $\"frmMain.frx\":0000", "   End", "End"},
       "",
       "frmMain.frm, line 4: the text of Caption cannot be read from frmMain.frx (File not "
       "found)."},
      {"text longer than the .frx",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Begin VB.Label lblA ",
        "      Tag             =   $\"frmMain.frx\":0000", "   End", "End"},
       std::string("\x09\0\0\0short", 9),
       "frmMain.frm, line 4: the text of Tag cannot be read from frmMain.frx (the file ends "
       "before the text does)."},
      {"offset past the length",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Caption         =   $\"frmMain.frx\":0002",
        "End"},
       std::string("\x00\0\0\0", 4),
       "frmMain.frm, line 3: the text of Caption cannot be read from frmMain.frx (the file ends "
       "before the text's length)."},
      {"no offset",
       {"VERSION 5.00", "Begin VB.Form frmMain ", "   Caption         =   $\"frmMain.frx\"", "End"},
       "",
       "frmMain.frm, line 3: the text of Caption cannot be read from $\"frmMain.frx\" (not a file "
       "name and an offset)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.Write("frmMain.frm", Joined(c.form, "\n"));
    if (!c.frx.empty())
      dir.Write("frmMain.frx", c.frx);
    TestPlatform t;
    const FormView view = MakeFormView(t.files, path, OpenFormFileAsWrittenOrEnd(t.platform, path));
    EXPECT_EQ(view.error, c.message);
    // Where every scan opens the form, the message ends the program.
    EXPECT_THROW(OpenFormFileOrEnd(t.platform, path), ProgramEnd);
    ASSERT_EQ(t.dialogs.Messages().size(), 1u);
    EXPECT_EQ(t.dialogs.Messages()[0].text, c.message);
  }
}

TEST(FormView, IsMadeOnceForTheSameTextRead) {
  TempDir dir;
  const std::string path = dir.Write("frmMain.frm", "VERSION 5.00\nBegin VB.Form f\nEnd\n");
  TestPlatform t;
  const LineReader written = OpenFormFileAsWrittenOrEnd(t.platform, path);
  const FormView first = CachedFormView(t.files, path, written);
  const FormView second = CachedFormView(t.files, path, written);
  EXPECT_EQ(first.lines.LineAt(0).data(), second.lines.LineAt(0).data());
  // Another read of the file is another text: its view is its own.
  const FormView reread =
      CachedFormView(t.files, path, OpenFormFileAsWrittenOrEnd(t.platform, path));
  EXPECT_NE(reread.lines.LineAt(0).data(), first.lines.LineAt(0).data());
  EXPECT_EQ(reread.lines.AllLines(), first.lines.AllLines());
}

TEST(FormView, AWorkCopyBesideTheFormSharesItsViewThroughCachingFiles) {
  TempDir dir;
  const std::string path = dir.Write(
      "frmMain.frm", "VERSION 5.00\nBegin VB.Form f\n   Caption = $\"frmMain.frx\":0\nEnd\n");
  dir.Write("frmMain.frx", FrxText("here"));
  dir.Write("sub/frmMain.frx", FrxText("there"));
  TestPlatform t;
  CachingFiles files(t.files);
  Platform platform{t.dialogs, files, t.drives, t.programExit};
  const LineReader view = OpenFormFileOrEnd(platform, path);
  ASSERT_EQ(files.CopyFile(path, dir.Path() + "FRMMAIN1.FRM"), FileError::None);
  const LineReader copy = OpenFormFileOrEnd(platform, dir.Path() + "FRMMAIN1.FRM");
  EXPECT_EQ(copy.LineAt(0).data(), view.LineAt(0).data());
  // A copy in another folder reads the .frx of that folder.
  ASSERT_EQ(files.CopyFile(path, dir.Path() + "sub/frmMain.frm"), FileError::None);
  const LineReader other = OpenFormFileOrEnd(platform, dir.Path() + "sub/frmMain.frm");
  EXPECT_EQ(view.AllLines()[2], "   Caption = \"here\"");
  EXPECT_EQ(other.AllLines()[2], "   Caption = \"there\"");
}

// A Visual Basic 6 form whose properties come in its own order, Appearance first, with a Font
// block and properties Visual Basic 3 never had.
const Lines kSixForm = {
    "VERSION 5.00",
    "Begin VB.Form frmMain ",
    "   Appearance      =   0  'Flat",
    "   BackColor       =   &H00C0C0C0&",
    "   BeginProperty Font ",
    "      Name            =   \"Arial\"",
    "      Size            =   9.75",
    "      Charset         =   0",
    "      Weight          =   400",
    "      Underline       =   0   'False",
    "      Italic          =   0   'False",
    "      Strikethrough   =   0   'False",
    "   EndProperty",
    "   LinkTopic       =   \"Form1\"",
    "   ScaleHeight     =   3195",
    "   ScaleMode       =   3  'Pixel",
    "   ScaleWidth      =   4680",
    "   StartUpPosition =   3  'Windows Default",
    "   Begin VB.PictureBox Picture1 ",
    "      Appearance      =   0  'Flat",
    "      BeginProperty Font ",
    "         Name            =   \"Tahoma\"",
    "         Weight          =   700",
    "      EndProperty",
    "      ForeColor       =   &H000000FF&",
    "      Index           =   2",
    "      ScaleMode       =   1  'Twip",
    "      TabIndex        =   0",
    "      Begin VB.Label Label1 ",
    "         Caption         =   \"In\"",
    "      End",
    "   End",
    "End",
    "Attribute VB_Name = \"frmMain\"",
};

TEST(FormView, SurfaceScansReadEveryPropertyOfAVisualBasic6Block) {
  TempDir dir;
  const std::string path = dir.Write("frmMain.frm", Joined(kSixForm, "\r\n"));
  TestPlatform t;
  FormProperties form = ReadFormProperties(t.platform, path);
  EXPECT_EQ(form.formPrefix, "frmMain.");
  SurfaceProperties expected;
  expected.backColor = "&H00C0C0C0&";
  expected.fontName = "\"Arial\"";
  expected.fontSize = "9.75";
  expected.fontBold = "0   'False";
  expected.fontItalic = "0   'False";
  expected.fontUnderline = "0   'False";
  expected.fontStrikeThru = "0   'False";
  expected.fontCharset = "0";
  expected.scaleMode = "3  'Pixel";
  EXPECT_EQ(form.surface, expected);

  SurfaceProperties box = LoadPictureBoxProperties(t.platform, path, "Picture1(2)");
  SurfaceProperties boxExpected;
  boxExpected.fontName = "\"Tahoma\"";
  boxExpected.fontBold = "-1  'True";
  boxExpected.foreColor = "&H000000FF&";
  boxExpected.scaleMode = "1  'Twip";
  EXPECT_EQ(box, boxExpected);

  // What the block leaves out is the version's default.
  ApplySurfaceDefaults(box, SurfaceKind::PictureBox, kVisualBasic6Defaults);
  EXPECT_EQ(box.backColor, "&H8000000F&");
  EXPECT_EQ(box.fontSize, "8.25");
  EXPECT_EQ(box.fontItalic, "0 'False");
  EXPECT_EQ(box.fontCharset, "0");
  EXPECT_EQ(box.foreColor, "&H000000FF&");
  EXPECT_TRUE(box.autoRedraw.empty());
}

TEST(FormView, VersionDefaultsDifferWhereVisualBasic6Differs) {
  SurfaceProperties three;
  SurfaceProperties six;
  ApplySurfaceDefaults(three, SurfaceKind::Form, kVisualBasic3Defaults);
  ApplySurfaceDefaults(six, SurfaceKind::Form, kVisualBasic6Defaults);
  EXPECT_EQ(three.backColor, "&H80000005");
  EXPECT_EQ(six.backColor, "&H8000000F&");
  EXPECT_EQ(three.fontBold, "-1 'True");
  EXPECT_EQ(six.fontBold, "0 'False");
  EXPECT_EQ(three.foreColor, "&H80000008");
  EXPECT_EQ(six.foreColor, "&H80000012&");
  EXPECT_EQ(three.fontCharset, "");
  EXPECT_EQ(six.fontCharset, "0");
  EXPECT_EQ(six.fontName, "\"MS Sans Serif\"");
  EXPECT_EQ(six.fontSize, "8.25");
  EXPECT_EQ(std::string(kVisualBasic6Defaults.labelBackColor), "&H8000000F&");
  // Visual Basic 3's own table is what the two-argument form applies.
  SurfaceProperties plain;
  ApplySurfaceDefaults(plain, SurfaceKind::Form);
  EXPECT_EQ(plain, three);
}

TEST(ScanExistingRoutines, FindsPrivateAndPublicSupportRoutinesAfterTheAttributes) {
  TempDir dir;
  const std::string path = dir.Write(
      "frmMain.frm",
      Joined({"VERSION 5.00", "Begin VB.Form frmMain ", "End", "Attribute VB_Name = \"frmMain\"",
              "Option Explicit", "Private Sub DrawRndedRect (Frm As Form, Wd!)", "End Sub",
              "Public Static Function UntToPxl (UserForm As Form)", "End Function",
              "Private Sub DrawRndedRectPicture (Pic As Control)"},
             "\r\n"));
  TestPlatform t;
  const ExistingRoutines found = ScanExistingRoutines(t.platform, path);
  EXPECT_TRUE(found.hasDrawRndedRect);
  EXPECT_TRUE(found.hasUntToPxl);
  EXPECT_FALSE(found.hasDrawRndedRectPic);  // another routine's name
  EXPECT_FALSE(found.hasUntToPxlPic);
  // Every function's name is kept, for the caption functions to pass over.
  EXPECT_EQ(found.functionNames, (std::set<std::string>{"UNTTOPXL"}));
}

// A control of a Visual Basic 6 form as written, just after its Begin line.
LineReader AfterBegin(const Lines& lines) {
  LineReader reader(lines);
  reader.Seek(1);
  return reader;
}

TEST(ControlBlock, PassesOverPropertyBlocksAsUnits) {
  const Lines control = {
      "   Begin VB.Label lblA ",
      "      BeginProperty Font ",
      "         Name            =   \"Arial\"",
      "      EndProperty",
      "      BeginProperty DataFormat ",
      "         Index           =   9",
      "         BeginProperty Inner ",
      "         EndProperty",
      "         End             =   1",
      "      EndProperty",
      "      Index           =   3",
      "   End",
      "   Begin VB.Label lblB ",
  };
  LineReader ahead = AfterBegin(control);
  EXPECT_EQ(ReadIndexAhead(ahead), "3");
  EXPECT_EQ(ahead.Position(), 11u);

  LineReader block = AfterBegin(control);
  std::string expected;
  for (std::size_t i = 1; i <= 11; ++i)
    expected += control[i] + std::string(LB);
  EXPECT_EQ(ReadControlBlock(block), expected);
  EXPECT_EQ(block.Position(), 12u);
  EXPECT_EQ(ControlIndexSuffix(expected), "(3)");

  // Without an Index the control's End, not a block's EndProperty, ends the look-ahead.
  LineReader none =
      AfterBegin({"Begin VB.Label x", "BeginProperty Font", "EndProperty", "End", "Index = 4"});
  EXPECT_EQ(ReadIndexAhead(none), "");
  EXPECT_EQ(none.Position(), 4u);
}

TEST(DataFileReferences, RenamesTextsAndPicturesInsideAndAfterPropertyBlocks) {
  const std::string form = Joined(
      {
          "VERSION 5.00",
          "Begin VB.Form frmMain ",
          "   BeginProperty Font ",
          "      Name            =   \"Arial\"",
          "   EndProperty",
          "   Icon            =   \"frmMain.frx\":0000",
          "   Begin MSComctlLib.ImageList il ",
          "      BeginProperty Images {2C247F25-8591-11D1-B16A-00C0F0283628} ",
          "         BeginProperty ListImage1 {2C247F27-8591-11D1-B16A-00C0F0283628} ",
          "            Picture         =   \"frmMain.frx\":0442",
          "         EndProperty",
          "      EndProperty",
          "   End",
          "   Begin VB.Label lblNotes ",
          "      Caption         =   $\"frmMain.frx\":0894",
          "   End",
          "End",
          "Attribute VB_Name = \"frmMain\"",
          "' frmMain.frx:0000 in the code stays",
      },
      "\r\n");
  std::string expected = form;
  for (const std::string_view offset : {":0000\r\n   Begin", ":0442", ":0894"}) {
    const std::size_t at = expected.find("frmMain.frx\"" + std::string(offset));
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, 11, "FRMMAI~1.FRX");
  }
  EXPECT_EQ(RenameDataFileReferences(form, "frmMain.frx", "FRMMAI~1.FRX"), expected);
}

}  // namespace
}  // namespace quorva
