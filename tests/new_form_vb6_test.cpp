// The new form of a Visual Basic 4 to 6 form: written from the file as Visual Basic wrote it
// (its view only feeds the conversion), it keeps the version line, the Object lines, every
// kept control with its property blocks and the attributes, and the code goes after them.
#include <gtest/gtest.h>

#include <string>

#include "basic/text.h"
#include "formfile/form_header.h"
#include "formfile/unique_file_name.h"
#include "rewrite/new_form.h"
#include "support/conversion_fixture.h"
#include "versions/visual_basic_version.h"

namespace quorva {
namespace {

using testing::ConversionFixture;
using testing::FormText;
using testing::TempDir;

// The form as Visual Basic 6 writes it: an ActiveX control whose property block nests
// another, a picture box holding the label to convert and one to keep, each with its Font
// block. code is its code section after Option Explicit.
std::string Vb6File(const std::string& code) {
  return FormText({
             "VERSION 5.00",
             "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"",
             "Begin VB.Form frmMain ",
             "   BackColor       =   &H8000000F&",
             "   Caption         =   \"Main\"",
             "   ClientHeight    =   3195",
             "   BeginProperty Font ",
             "      Name            =   \"MS Sans Serif\"",
             "      Size            =   8.25",
             "      Charset         =   0",
             "      Weight          =   400",
             "      Underline       =   0   'False",
             "      Italic          =   0   'False",
             "      Strikethrough   =   0   'False",
             "   EndProperty",
             "   ScaleHeight     =   3195",
             "   ScaleWidth      =   4680",
             "   Begin MSComctlLib.ListView lvItems ",
             "      Height          =   1215",
             "      Left            =   120",
             "      TabIndex        =   2",
             "      Top             =   1800",
             "      Width           =   4335",
             "      BeginProperty ColumnHeaders {BDD1F052-858B-11D1-B16A-00C0F0283628} ",
             "         NumItems        =   1",
             "         BeginProperty ColumnHeader(1) {BDD1F050-858B-11D1-B16A-00C0F0283628} ",
             "            Text            =   \"Name\"",
             "         EndProperty",
             "      EndProperty",
             "   End",
             "   Begin VB.PictureBox picHeader ",
             "      Height          =   735",
             "      Left            =   120",
             "      ScaleHeight     =   675",
             "      ScaleWidth      =   4395",
             "      TabIndex        =   0",
             "      Top             =   120",
             "      Width           =   4455",
             "      Begin VB.Label lblTitle ",
             "         Caption         =   \"Title\"",
             "         BeginProperty Font ",
             "            Name            =   \"Arial\"",
             "            Size            =   12",
             "            Charset         =   0",
             "            Weight          =   700",
             "            Underline       =   0   'False",
             "            Italic          =   0   'False",
             "            Strikethrough   =   0   'False",
             "         EndProperty",
             "         Height          =   375",
             "         Left            =   120",
             "         TabIndex        =   1",
             "         Top             =   60",
             "         Width           =   2175",
             "      End",
             "      Begin VB.Label lblKept ",
             "         Caption         =   \"Kept\"",
             "         BeginProperty Font ",
             "            Name            =   \"Arial\"",
             "            Size            =   9.75",
             "            Charset         =   0",
             "            Weight          =   400",
             "            Underline       =   0   'False",
             "            Italic          =   0   'False",
             "            Strikethrough   =   0   'False",
             "         EndProperty",
             "         Height          =   255",
             "         Left            =   2400",
             "         TabIndex        =   3",
             "         Top             =   60",
             "         Width           =   1200",
             "      End",
             "   End",
             "End",
             "Attribute VB_Name = \"frmMain\"",
             "Attribute VB_GlobalNameSpace = False",
             "Attribute VB_Creatable = False",
             "Attribute VB_PredeclaredId = True",
             "Attribute VB_Exposed = False",
             "Option Explicit",
         }) +
         code;
}

// Its view, as the conversion reads it (the kept controls left out: they are not read).
const std::string kView = FormText({
    "VERSION 5.00",
    "Begin Form frmMain ",
    "   BackColor       =   &H8000000F&",
    "   Caption         =   \"Main\"",
    "   ClientHeight    =   3195",
    "   FontName        =   \"MS Sans Serif\"",
    "   FontSize        =   8.25",
    "   FontBold        =   0   'False",
    "   FontItalic      =   0   'False",
    "   FontUnderline   =   0   'False",
    "   FontStrikethru  =   0   'False",
    "   FontCharset     =   0",
    "   ScaleHeight     =   3195",
    "   ScaleWidth      =   4680",
    "   Begin PictureBox picHeader ",
    "      Height          =   735",
    "      Left            =   120",
    "      ScaleHeight     =   675",
    "      ScaleWidth      =   4395",
    "      TabIndex        =   0",
    "      Top             =   120",
    "      Width           =   4455",
    "      Begin Label lblTitle ",
    "         Caption         =   \"Title\"",
    "         FontName        =   \"Arial\"",
    "         FontSize        =   12",
    "         FontBold        =   -1  'True",
    "         FontItalic      =   0   'False",
    "         FontUnderline   =   0   'False",
    "         FontStrikethru  =   0   'False",
    "         FontCharset     =   0",
    "         Height          =   375",
    "         Left            =   120",
    "         TabIndex        =   1",
    "         Top             =   60",
    "         Width           =   2175",
    "      End",
    "   End",
    "End",
});

// Generated code as the normalised new form holds it.
std::string AsFormLines(std::string_view code) {
  std::string text;
  for (const char c : code) {
    if (c == '\n')
      text += "\r\n";
    else if (c != '\r')
      text += c;
  }
  return text + "\r\n";
}

const std::string kCaptionStandIn =
    FormText({"Function qVStandIn_Caption (NewCaption As String) As String", "End Function"});
const std::string kCallPaint = "\tCall QUORVA_PAINT 'call code generated by Quorva";

// Converts lblTitle from the view, then writes the new form from the file as written.
std::string ConvertAndWrite(ConversionFixture& f, const std::string& file) {
  f.app.project.version = &VisualBasic6();
  f.PickForm(kView);
  f.Convert({"Label picHeader.lblTitle"});
  f.dir.Write("FORM1.FRM", file);
  f.dir.Write(f.app.conversion.captionsFile.substr(f.dir.Path().size()), kCaptionStandIn);
  const std::string name = MakeUniqueFileName(f.app.platform.files, f.app.project.projectDir,
                                              f.app.project.formFile, ".FRM");
  // Written, then normalised by its own pass; and written normalised as it goes: the same bytes.
  EXPECT_TRUE(WriteNewFormFile(f.app, f.app.project.projectDir + name));
  EXPECT_TRUE(SplitEmbeddedLineBreaks(f.app, name));
  const std::string text = TempDir::ReadPath(f.app.project.projectDir + name);
  const std::string direct = f.app.project.projectDir + "DIRECT.FRM";
  EXPECT_TRUE(WriteNewFormFile(f.app, direct, nullptr, nullptr, true));
  EXPECT_EQ(TempDir::ReadPath(direct), text);
  return text;
}

// The file without the converted label: every other line as it is, none added.
std::string KeptLines(const std::string& file) {
  std::string kept = file;
  const std::size_t begin = kept.find("      Begin VB.Label lblTitle ");
  const std::size_t end = kept.find("      Begin VB.Label lblKept ");
  kept.erase(begin, end - begin);
  return kept;
}

TEST(NewFormOfVisualBasic6, KeepsTheFileAndCallsFromItsPrivateFormPaint) {
  ConversionFixture f;
  const std::string code = FormText({
      "",
      "Private Sub Form_Paint()",
      "    Me.Caption = \"Painted\"",
      "End Sub",
  });
  const std::string file = Vb6File(code);
  const std::string written = ConvertAndWrite(f, file);

  std::string expected = KeptLines(file);
  const std::string sub = "Private Sub Form_Paint()\r\n";
  expected.insert(expected.find(sub) + sub.size(), kCallPaint + "\r\n");
  expected += AsFormLines(f.app.conversion.generatedCode) + kCaptionStandIn;
  EXPECT_EQ(written, expected);
  // No second Form_Paint, and the file as Visual Basic wrote it is unchanged.
  EXPECT_EQ(written.find("Sub Form_Paint ()"), std::string::npos);
  EXPECT_EQ(f.dir.Read("FORM1.FRM"), file);
}

TEST(NewFormOfVisualBasic6, AFormWithoutCodeGetsItsRoutinesAfterTheAttributesAndOptions) {
  ConversionFixture f;
  const std::string file = Vb6File("");
  const std::string written = ConvertAndWrite(f, file);
  const std::string expected = KeptLines(file) + AsFormLines(f.app.conversion.generatedCode) +
                               FormText({"Sub Form_Paint ()", kCallPaint, "End Sub"}) +
                               kCaptionStandIn;
  EXPECT_EQ(written, expected);
  // Every property block that is kept is whole: as many ends as beginnings.
  std::size_t begins = 0, ends = 0;
  for (std::size_t at = 0; (at = written.find("BeginProperty", at)) != std::string::npos; ++at)
    ++begins;
  for (std::size_t at = 0; (at = written.find("EndProperty", at)) != std::string::npos; ++at)
    ++ends;
  EXPECT_EQ(begins, 4u);
  EXPECT_EQ(ends, 4u);
}

// The caption rewriting passes over the form's description to its code: a property block's
// EndProperty does not end the form's block early.
TEST(NewFormOfVisualBasic6, TheDescriptionEndsAtTheFormsOwnEnd) {
  ConversionFixture f;
  const std::string file = Vb6File(FormText({"Sub Form_Click ()", "End Sub"}));
  FileResult<std::unique_ptr<OutputFile>> out =
      f.app.platform.files.OpenOutput(f.dir.Path() + "HEAD.FRM", WriteMode::Replace);
  ASSERT_TRUE(out.ok());
  std::optional<LineReader> rest = CopyFormHeader(
      f.app.platform, LineReader(std::string(file), LineEnds::Any), "FORM1.FRM", *out.value);
  ASSERT_EQ(out.value->Close(), FileError::None);
  ASSERT_TRUE(rest.has_value());
  std::string line;
  ASSERT_TRUE(rest->ReadLine(line));
  EXPECT_EQ(line, "Attribute VB_Name = \"frmMain\"");
  EXPECT_EQ(f.dir.Read("HEAD.FRM"), file.substr(0, file.find("Attribute VB_Name")));
}

// An ActiveX control's properties named like block lines (their lines have an "=") open and
// close no block: the label after them is still left out, the form's code is still its code,
// and the description copied ahead of the caption rewriting still ends at the form's End.
TEST(NewFormOfVisualBasic6, PropertiesNamedLikeBlockLinesOpenAndCloseNoBlock) {
  ConversionFixture f;
  std::string file = Vb6File(FormText({"", "Private Sub Form_Paint()", "End Sub"}));
  const std::string width = "      Width           =   4335\r\n";
  file.insert(file.find(width) + width.size(),
              FormText({"      BeginDate       =   36526", "      EndDate         =   40000",
                        "      End             =   1", "      EndOfWeek       =   7"}));
  const std::string written = ConvertAndWrite(f, file);

  std::string expected = KeptLines(file);
  const std::string sub = "Private Sub Form_Paint()\r\n";
  expected.insert(expected.find(sub) + sub.size(), kCallPaint + "\r\n");
  expected += AsFormLines(f.app.conversion.generatedCode) + kCaptionStandIn;
  EXPECT_EQ(written, expected);

  FileResult<std::unique_ptr<OutputFile>> out =
      f.app.platform.files.OpenOutput(f.dir.Path() + "HEAD.FRM", WriteMode::Replace);
  ASSERT_TRUE(out.ok());
  std::optional<LineReader> rest = CopyFormHeader(
      f.app.platform, LineReader(std::string(file), LineEnds::Any), "FORM1.FRM", *out.value);
  ASSERT_EQ(out.value->Close(), FileError::None);
  ASSERT_TRUE(rest.has_value());
  EXPECT_EQ(f.dir.Read("HEAD.FRM"), file.substr(0, file.find("Attribute VB_Name")));
}

}  // namespace
}  // namespace quorva
