#include "codegen/caption_functions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;

// The lines as a file holds them, each ended by CR LF.
std::string FileText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

struct CaptionsFixture {
  TempDir dir;
  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
  CaptionsFixture() { app.conversion.captionsFile = dir.Path() + "CAPTION0.TMP"; }
  std::string Captions() const { return dir.Read("CAPTION0.TMP"); }
};

DrawTextCaption DrawTextLabel(std::string caption, std::string autoSizeFlag) {
  return {"qVLabel1", std::move(caption), std::move(autoSizeFlag),
          std::string("\tPrevScaleMode% = Form1.ScaleMode") + std::string(LB),
          std::string("\tdi% = DrawText(Form1.hDC, Temp$, LenTemp%, qVLabel1, DT_LEFT)") +
              std::string(LB)};
}

// Written by hand from the layout of a DrawText-style caption function.
std::string ExpectedDrawText(std::string_view captionLine, bool calcRect) {
  std::string text = FileText({
      "Function qVLabel1_Caption (NewCaption As String) As String",
      "\t'This function receives a new caption and returns the old caption",
      "\t'If \"Read_only!\"is passed as a new caption, then the existing caption is",
      "\t'returned, but the new caption is discarded, still leaving the old caption.",
      "",
      "Dim hndBrush%, di%, LenTemp%, PrevScaleMode%, Pixels%, PrevUnitsToPixels!, Temp$",
      "",
      "\tStatic qVLabel1Capt As String",
      "\tStatic BeenHere As Integer",
      "",
  });
  if (calcRect) {
    text += FileText({
        "\tStatic OldLeft As Single 'need to remember prev. size",
        "\tStatic OldTop As Single",
        "\tStatic OldRight As Single",
        "\tStatic OldBottom As Single",
        "",
    });
  }
  text += FileText({
      "\tIf Not BeenHere% Then 'if first time thru, initialize caption",
      "\t\tBeenHere% = True",
      captionLine,
      "\tEnd If",
      "",
      "\tIf NewCaption$ = \"Read_only!\" Then 'if read only...",
      "\t\tqVLabel1_Caption$ = qVLabel1Capt$ 'return existing caption",
      "\t\tExit Function 'do not change the caption",
      "\tEnd If",
      "",
      "\tPrevScaleMode% = Form1.ScaleMode",
      "\tdi% = DrawText(Form1.hDC, Temp$, LenTemp%, qVLabel1, DT_LEFT)",
      "\tqVLabel1_Caption$ = qVLabel1Capt$ 'return existing caption",
      "\tqVLabel1Capt$ = NewCaption$ 'set static variable up for next time",
      "",
  });
  if (calcRect) {
    text += FileText({
        "\tOldLeft! = qVLabel1.left * PrevUnitsToPixels! 'store current size",
        "\tOldTop! = qVLabel1.top * PrevUnitsToPixels!",
        "\tOldRight! = qVLabel1.right * PrevUnitsToPixels!",
        "\tOldBottom! = qVLabel1.bottom * PrevUnitsToPixels!",
        "",
    });
  }
  return text + FileText({"End Function"});
}

PrintCaption PrintLabel(std::string alignFlag) {
  PrintCaption label;
  label.rectName = "qVLabel2";
  label.caption = "\"Total\"";
  label.alignFlag = std::move(alignFlag);
  label.surface = "Form1.";
  label.left = "120";
  label.top = "240";
  label.width = "1200";
  label.height = "255";
  label.leftMargin = 15;
  label.fontText = std::string("\tForm1.FontBold = True") + std::string(LB);
  label.bodyText = std::string("\tForm1.CurrentX = 135") + std::string(LB) +
                   std::string("\tForm1.Print NewCaption$;") + std::string(LB);
  return label;
}

// Written by hand from the layout of a Print-style caption function.
std::string ExpectedPrint(std::string_view shortenLine) {
  return FileText({
      "Function qVLabel2_Caption (NewCaption As String) As String",
      "\t'This function receives a new caption and returns whatever displays. If",
      "\t'passed text won't fit, what DOES fit will be returned. If \"Read_only!\" is",
      "\t'passed as a new caption, then the existing caption is returned (entire",
      "\t'text - not just what fits), but \"Read_only!\" is discarded,",
      "\t'still leaving the old caption in place.",
      "",
      "\tStatic qVLabel2Capt As String",
      "\tStatic BeenHere As Integer",
      "",
      "\tIf Not BeenHere% Then 'if first time thru, initialize caption",
      "\t\tBeenHere% = True",
      "\t\tqVLabel2Capt$ = \"Total\"",
      "\tEnd If",
      "",
      "\tIf NewCaption$ = \"Read_only!\" Then 'if read only...",
      "\t\tqVLabel2_Caption$ = qVLabel2Capt$ 'return existing caption",
      "\t\tExit Function 'do not change the caption",
      "\tEnd If",
      "",
      "\t'Erase old caption",
      "\tForm1.Line(120, 240)-( 1320,  495), Form1.BackColor, BF",
      "",
      "\tqVLabel2Capt$ = NewCaption$ 'put new caption into Static var.",
      "\tForm1.FontBold = True",
      "\tIf Form1.TextWidth(NewCaption$) >  1185 Then 'if caption too long...",
      "\t\tDo Until Form1.TextWidth(NewCaption$) <=  1185 'Loop til it fits...",
      shortenLine,
      "\t\tLoop",
      "\tEnd If",
      "",
      "\tForm1.CurrentX = 135",
      "\tForm1.Print NewCaption$;",
      "\tqVLabel2_Caption$ = NewCaption$ 'return what fits",
      "End Function",
  });
}

struct DrawTextCase {
  const char* title;
  std::string caption;
  std::string autoSizeFlag;
  std::string_view captionLine;
  bool calcRect;
};

TEST(CaptionFunctions, DrawTextFunctionCreatesTheCaptionsFile) {
  const DrawTextCase cases[] = {
      {"plain", "\"Total\"", "", "\t\tqVLabel1Capt$ = \"Total\"", false},
      {"AutoSize", "\"Total\"", "DT_CALCRECT", "\t\tqVLabel1Capt$ = \"Total\"", true},
      {"empty caption", "\"\"", "", "\t\tqVLabel1Capt$ = \"\"", false},
  };
  for (const DrawTextCase& c : cases) {
    SCOPED_TRACE(c.title);
    CaptionsFixture f;
    WriteCaptionFunction(f.app, "qVLabel1_Caption", DrawTextLabel(c.caption, c.autoSizeFlag));
    EXPECT_EQ(f.Captions(), ExpectedDrawText(c.captionLine, c.calcRect));
  }
}

TEST(CaptionFunctions, PrintFunctionShortensFromTheSideAwayFromTheAlignment) {
  const struct {
    std::string alignFlag;
    std::string_view shortenLine;
  } cases[] = {
      {"DT_LEFT", "\t\t\tNewCaption$ = Left$(NewCaption$, (Len(NewCaption$) - 1)) 'left aligned"},
      {"DT_CENTER", "\t\t\tNewCaption$ = Left$(NewCaption$, (Len(NewCaption$) - 1)) 'left aligned"},
      {"DT_RIGHT",
       "\t\t\tNewCaption$ = Right$(NewCaption$, (Len(NewCaption$) - 1)) 'right aligned"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignFlag);
    CaptionsFixture f;
    WriteCaptionFunction(f.app, "qVLabel2_Caption", PrintLabel(c.alignFlag));
    EXPECT_EQ(f.Captions(), ExpectedPrint(c.shortenLine));
  }
}

TEST(CaptionFunctions, LaterFunctionsAreAppendedAndNamedApart) {
  CaptionsFixture f;
  EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel1"), "qVLabel1_Caption");
  WriteCaptionFunction(f.app, "qVLabel1_Caption", DrawTextLabel("\"Total\"", ""));
  WriteCaptionFunction(f.app, "qVLabel2_Caption", PrintLabel("DT_LEFT"));
  EXPECT_EQ(
      f.Captions(),
      ExpectedDrawText("\t\tqVLabel1Capt$ = \"Total\"", false) +
          ExpectedPrint(
              "\t\t\tNewCaption$ = Left$(NewCaption$, (Len(NewCaption$) - 1)) 'left aligned"));
  // Both names are now taken; another label keeps its plain name.
  EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel1"), "qVLabel1_Caption1");
  EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel2"), "qVLabel2_Caption1");
  EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel3"), "qVLabel3_Caption");
}

TEST(CaptionFunctions, NameIsNumberedWhenTheFileHoldsIt) {
  const struct {
    std::string contents;
    std::string expected;
  } cases[] = {
      {"", "qVLabel10_Caption"},
      {"Function qVLabel10_Caption (NewCaption As String) As String\r\n", "qVLabel10_Caption1"},
      {"FUNCTION QVLABEL10_CAPTION (NewCaption As String) As String\r\n"
       "Function qVLabel10_Caption1 (NewCaption As String) As String\r\n",
       "qVLabel10_Caption2"},
      // A call of the function is not its header.
      {"\tTemp$ = qVLabel10_Caption(\"Read_only!\")\r\n", "qVLabel10_Caption"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    CaptionsFixture f;
    f.dir.Write("CAPTION0.TMP", c.contents);
    EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel10"), c.expected);
  }
}

// A form converted before holds caption functions of its own (Label2(3)'s is Label23's name):
// a name the form's code has is passed over, in the captions file's numbering.
TEST(CaptionFunctions, NameIsNumberedPastTheFormsOwnFunctions) {
  const struct {
    std::string captions;  // the captions file, none when empty
    std::set<std::string> formFunctions;
    std::string expected;
  } cases[] = {
      {"", {"QVLABEL23_CAPTION"}, "qVLabel23_Caption1"},
      {"", {"QVLABEL23_CAPTION", "QVLABEL23_CAPTION1"}, "qVLabel23_Caption2"},
      {"Function qVLabel23_Caption1 (NewCaption As String) As String\r\n",
       {"QVLABEL23_CAPTION"},
       "qVLabel23_Caption2"},
      {"", {"QVLABEL2_CAPTION", "FORM_LOAD"}, "qVLabel23_Caption"},
  };
  for (const auto& c : cases) {
    CaptionsFixture f;
    if (!c.captions.empty())
      f.dir.Write("CAPTION0.TMP", c.captions);
    f.app.conversion.existing.functionNames = c.formFunctions;
    EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel23"), c.expected) << c.expected;
  }
}

TEST(CaptionFunctions, PlainNameWithoutACaptionsFile) {
  CaptionsFixture f;
  EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel10"), "qVLabel10_Caption");
  f.app.conversion.captionsFile.clear();
  EXPECT_EQ(CaptionFunctionName(f.app, "qVLabel10"), "qVLabel10_Caption");
}

TEST(CaptionFunctions, UnwritableCaptionsFileEndsTheProgram) {
  CaptionsFixture f;
  const std::string path = f.dir.Path() + "NOSUCH/CAPTION0.TMP";
  f.app.conversion.captionsFile = path;
  f.t.dialogs.SetBusyPointer(true);
  f.t.dialogs.SetMainWindowEnabled(false);
  EXPECT_THROW(WriteCaptionFunction(f.app, "qVLabel2_Caption", PrintLabel("DT_LEFT")), ProgramEnd);
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.Messages()[0].text,
            "Path not found\n\r\n\rNot able to open the captions file.\n\r\n\r" + path);
  EXPECT_FALSE(f.t.dialogs.BusyPointer());
  EXPECT_TRUE(f.t.dialogs.MainWindowEnabled());
}

}  // namespace
}  // namespace quorva
