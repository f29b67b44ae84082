// The code view: lines and comments on a page, page breaks, paging forward and back, the Code
// view command, and the clipboard.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "basic/text.h"
#include "output/code_clipboard.h"
#include "output/code_pages.h"
#include "support/test_platform.h"
#include "support/test_surface.h"

namespace quorva {
namespace {

using testing::Drawn;
using testing::TestSurface;

// At size 5 a character is 50 twips wide and a line 100 twips high: ten lines fill the page.
constexpr float kPageSide = 1000;

struct CodeWindow : NoMainWindow {
  CodeWindow() { surface.SetFontSize(5); }
  TestSurface surface{kPageSide, kPageSide};
  std::map<PageCommand, bool> shown{{PageCommand::Previous, false}, {PageCommand::Next, false}};
  View checked = View::Advice;
  int scrollResets = 0;
  int adviceShown = 0;
  bool keepsDrawing = true;
  std::vector<std::string> calls;

  bool ShowCodeView(std::string& errorText) override {
    calls.push_back("code view");
    checked = View::Code;
    surface.Cls();
    errorText = "Out of memory";
    return keepsDrawing;
  }
  Surface* CodeArea() override { return &surface; }
  void ShowPageCommand(PageCommand command, bool show) override { shown[command] = show; }
  void CheckView(View view) override { checked = view; }
  void ResetCodeScrollBars() override { ++scrollResets; }
  void ShowAdviceView() override {
    checked = View::Advice;
    ++adviceShown;
  }
};

struct RecordingHelp : Help {
  std::vector<std::string> keywords;
  void ShowContents() override { keywords.push_back("(contents)"); }
  void ShowKeyword(std::string_view keyword) override { keywords.emplace_back(keyword); }
};

struct CodeViewFixture {
  testing::TestPlatform t;
  CodeWindow window;
  Application app{t.platform, window};
  CodePages pages;
};

// Lines "L01" ... joined with LB, each ended by it.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += (i < 10 ? "L0" : "L") + std::to_string(i);
    text += LB;
  }
  return text;
}

std::vector<std::string> Numbered(int from, int to) {
  std::vector<std::string> texts;
  for (int i = from; i <= to; ++i)
    texts.push_back((i < 10 ? "L0" : "L") + std::to_string(i));
  return texts;
}

TEST(DrawCodePage, EndsThePageAtTheLineThatReachesPastTheBottom) {
  TestSurface surface(kPageSide, kPageSide);
  surface.SetFontSize(5);
  // Ten lines end exactly at the bottom: the whole text fits.
  EXPECT_EQ(DrawCodePage(surface, NumberedLines(10)), 0u);
  EXPECT_EQ(surface.TextsSinceClear(), Numbered(1, 10));
  surface.Cls();
  // The eleventh starts at the bottom edge, where none of it would be seen: it is not drawn,
  // and the next page begins with it, at the 51st character ("Lnn" LF CR is five).
  EXPECT_EQ(DrawCodePage(surface, NumberedLines(14)), 50u);
  EXPECT_EQ(surface.TextsSinceClear(), Numbered(1, 10));
  EXPECT_EQ(surface.drawn.back().y, 900);
  // A page too low for its first line draws that line all the same and moves on past it.
  TestSurface low(kPageSide, 50);
  low.SetFontSize(5);
  EXPECT_EQ(DrawCodePage(low, NumberedLines(3)), 5u);
  EXPECT_EQ(low.TextsSinceClear(), Numbered(1, 1));
}

TEST(DrawCodePage, DrawsTextAfterTheLastLineBreakNot) {
  TestSurface surface(kPageSide, kPageSide);
  EXPECT_EQ(DrawCodePage(surface, "a = 1" + std::string(LB) + "b = 2"), 0u);
  EXPECT_EQ(surface.TextsSinceClear(), std::vector<std::string>{"a = 1"});
}

TEST(DrawCodeLine, CodeInWindowTextAndCommentsInDarkGreenFromTheFirstQuoteOutsideAString) {
  struct Case {
    std::string line;
    std::vector<std::string> texts;  // code part, then comment part
    std::vector<float> xs;
    std::vector<BasicColor> colors;
  };
  // Character width 50; a Tab measures nothing, a Tab line's comment moves 9 blanks further,
  // and as far again as each further Tab moves the code (9 blanks on this surface).
  const std::vector<Case> cases = {
      {"x = 1 'set x", {"x = 1", "'set x"}, {0, 250}, {kWindowText, kDarkGreen}},
      // An apostrophe inside a string literal is part of the string.
      {"Print \"it's\"", {"Print \"it's\""}, {0}, {kWindowText}},
      {"s = \"O'Brien\" & \"\"\"\" 'name's",
       {"s = \"O'Brien\" & \"\"\"\"", "'name's"},
       {0, 1000},
       {kWindowText, kDarkGreen}},
      {"\tIf a Then 'c", {"\tIf a Then", "'c"}, {0, 900}, {kWindowText, kDarkGreen}},
      {"\t'This code replaces Label1",
       {"\t", "'This code replaces Label1"},
       {0, 450},
       {kWindowText, kDarkGreen}},
      {"\t\tExit Sub 'done", {"\t\tExit Sub", "'done"}, {0, 1300}, {kWindowText, kDarkGreen}},
      {"  'only a comment  ", {"'only a comment"}, {0}, {kDarkGreen}},
      {"End Sub", {"End Sub"}, {0}, {kWindowText}},
      {"   ", {}, {}, {}},
  };
  for (const Case& c : cases) {
    TestSurface surface(kPageSide, kPageSide);
    surface.SetFontSize(5);
    surface.SetTabBlanks(9);
    surface.SetCurrentY(300);
    DrawCodePage(surface, c.line + std::string(LB));
    std::vector<std::string> texts;
    std::vector<float> xs;
    std::vector<BasicColor> colors;
    for (const Drawn& item : surface.drawn) {
      texts.push_back(item.text);
      xs.push_back(item.x);
      colors.push_back(item.color);
      EXPECT_EQ(item.y, 300) << c.line;
    }
    EXPECT_EQ(texts, c.texts) << c.line;
    EXPECT_EQ(xs, c.xs) << c.line;
    EXPECT_EQ(colors, c.colors) << c.line;
    EXPECT_EQ(surface.CurrentY(), 400) << c.line;
  }
}

TEST(CodeView, FirstPageHasTheFrameAndKeepsTheAreasColourAndFont) {
  CodeViewFixture f;
  f.app.conversion.generatedCode = NumberedLines(3);
  f.window.surface.SetForeColor(0x123456);
  f.window.surface.SetFontItalic(true);
  ShowFirstCodePage(f.app, f.pages);
  const std::vector<Drawn>& drawn = f.window.surface.drawn;
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, Drawn::Kind::Line);
  EXPECT_EQ(std::vector<float>({drawn[0].x, drawn[0].y, drawn[0].x2, drawn[0].y2}),
            std::vector<float>({0, 985, 985, 985}));
  EXPECT_EQ(drawn[1].kind, Drawn::Kind::Line);
  EXPECT_EQ(std::vector<float>({drawn[1].x, drawn[1].y, drawn[1].x2, drawn[1].y2}),
            std::vector<float>({985, 0, 985, 985}));
  EXPECT_EQ(drawn[0].color, kWindowText);
  EXPECT_EQ(drawn[1].color, kWindowText);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(1, 3));
  EXPECT_EQ(drawn[2].y, 0) << "the first line at the top";
  EXPECT_EQ(f.window.surface.ForeColor(), 0x123456u);
  EXPECT_TRUE(f.window.surface.FontItalic());
  EXPECT_EQ(f.window.checked, View::Code);
  EXPECT_FALSE(f.window.shown[PageCommand::Next]);
}

TEST(CodeView, ACodeTextOfFiveCharactersOrFewerIsNotDrawn) {
  CodeViewFixture f;
  f.app.conversion.generatedCode = "ab" + std::string(LB) + "c";
  ShowFirstCodePage(f.app, f.pages);
  EXPECT_TRUE(f.window.surface.TextsSinceClear().empty());
  EXPECT_EQ(f.window.surface.drawn.size(), 2u) << "the frame only";
}

TEST(CodeView, ExactlyOnePageOffersNoNextPage) {
  CodeViewFixture f;
  f.app.conversion.generatedCode = NumberedLines(10);
  ShowFirstCodePage(f.app, f.pages);
  EXPECT_FALSE(f.window.shown[PageCommand::Next]);
  EXPECT_FALSE(f.window.shown[PageCommand::Previous]);
  EXPECT_EQ(f.pages.nextStart, 0u);
}

TEST(CodeView, ForwardTwiceAndBackTwiceReturnsToTheFirstPage) {
  CodeViewFixture f;
  // Pages of ten lines, each whole: 1-10, 11-20, 21-27.
  f.app.conversion.generatedCode = NumberedLines(27);
  ShowFirstCodePage(f.app, f.pages);
  EXPECT_TRUE(f.window.shown[PageCommand::Next]);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(1, 10));

  ShowNextCodePage(f.app, f.pages);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(11, 20));
  EXPECT_TRUE(f.window.shown[PageCommand::Previous]);
  EXPECT_TRUE(f.window.shown[PageCommand::Next]);
  EXPECT_EQ(f.window.scrollResets, 1);

  ShowNextCodePage(f.app, f.pages);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(21, 27));
  EXPECT_FALSE(f.window.shown[PageCommand::Next]) << "the last page";
  EXPECT_TRUE(f.window.shown[PageCommand::Previous]);

  ShowPreviousCodePage(f.app, f.pages);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(11, 20));
  EXPECT_TRUE(f.window.shown[PageCommand::Next]);
  EXPECT_TRUE(f.window.shown[PageCommand::Previous]);

  ShowPreviousCodePage(f.app, f.pages);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(1, 10));
  EXPECT_FALSE(f.window.shown[PageCommand::Previous]);
  EXPECT_TRUE(f.window.shown[PageCommand::Next]);
  EXPECT_EQ(f.window.scrollResets, 4);
  EXPECT_EQ(f.window.checked, View::Code);

  // And forward again from there.
  ShowNextCodePage(f.app, f.pages);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(11, 20));
}

TEST(CodeView, EveryPageIsDrawnOnAClearedAreaWithItsFrame) {
  CodeViewFixture f;
  f.app.conversion.generatedCode = NumberedLines(30);
  ShowFirstCodePage(f.app, f.pages);
  f.window.surface.drawn.clear();
  ShowNextCodePage(f.app, f.pages);
  const std::vector<Drawn>& drawn = f.window.surface.drawn;
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].kind, Drawn::Kind::Clear);
  EXPECT_EQ(drawn[1].kind, Drawn::Kind::Line);
  EXPECT_EQ(drawn[2].kind, Drawn::Kind::Line);
  EXPECT_EQ(drawn[3].text, "L11");
  EXPECT_EQ(drawn[3].y, 0);
}

TEST(CodeView, CommandShowsTheFirstPageOrSaysThatMemoryIsShort) {
  CodeViewFixture f;
  f.app.conversion.generatedCode = NumberedLines(3);
  ShowCodeView(f.app, f.pages);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(1, 3));
  EXPECT_TRUE(f.t.dialogs.Messages().empty());

  CodeViewFixture g;
  g.app.conversion.generatedCode = NumberedLines(3);
  g.window.keepsDrawing = false;
  ShowCodeView(g.app, g.pages);
  EXPECT_TRUE(g.window.surface.TextsSinceClear().empty());
  ASSERT_EQ(g.t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(g.t.dialogs.Messages()[0].text,
            "Due to lack of memory in this system,\n\rQuorva is unable to display the "
            "code.\n\r\n\rYou can copy it to the Windows Clipboard.");
  EXPECT_EQ(g.t.dialogs.Messages()[0].icon, Icon::Information);
}

struct RecordingClipboard : Clipboard {
  std::vector<std::string> calls;
  void Clear() override { calls.push_back("clear"); }
  void SetText(std::string_view text) override { calls.push_back("text " + std::string(text)); }
};

std::string ClipboardQuestion(std::string_view verb) {
  return "Please note:\n\r\n\rNot all code that Quorva generates\n\ris viewable on the Quorva "
         "window and\n\rtherefore not all the code can be " +
         std::string(verb) +
         " to\n\rthe Clipboard.\n\r\n\rCaption Function and Datacontrol_Reposition\n\rcode is "
         "generated when Form and Project\n\rfiles are made automatically.\n\r\n\r\n\rWould "
         "you like HELP?";
}

TEST(CopyCodeToClipboard, CopyPutsTheWholeCodeOnTheClipboardAndAsks) {
  CodeViewFixture f;
  RecordingHelp help;
  f.app.help = &help;
  f.app.conversion.generatedCode = NumberedLines(30);
  RecordingClipboard clipboard;
  f.t.dialogs.QueueAnswer(Answer::No);
  CopyCodeToClipboard(f.app, clipboard, false);
  EXPECT_EQ(clipboard.calls,
            (std::vector<std::string>{"clear", "text " + f.app.conversion.generatedCode}));
  ASSERT_EQ(f.t.dialogs.Messages().size(), 1u);
  const RecordedMessage& question = f.t.dialogs.Messages()[0];
  EXPECT_EQ(question.text, ClipboardQuestion("copied"));
  EXPECT_EQ(question.icon, Icon::Question);
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.defaultButton, 2) << "No is the default";
  EXPECT_TRUE(help.keywords.empty());
  EXPECT_EQ(f.window.adviceShown, 0);
}

TEST(CopyCodeToClipboard, CutSwitchesToAdviceKeepsTheCodeAndYesOpensHelp) {
  CodeViewFixture f;
  RecordingHelp help;
  f.app.help = &help;
  const std::string code = NumberedLines(3);
  f.app.conversion.generatedCode = code;
  RecordingClipboard clipboard;
  f.t.dialogs.QueueAnswer(Answer::Yes);
  CopyCodeToClipboard(f.app, clipboard, true);
  EXPECT_EQ(clipboard.calls, (std::vector<std::string>{"clear", "text " + code}));
  EXPECT_EQ(f.t.dialogs.Messages().at(0).text, ClipboardQuestion("cut"));
  EXPECT_EQ(help.keywords, std::vector<std::string>{"Viewing the generated code"});
  EXPECT_EQ(f.window.adviceShown, 1);
  EXPECT_EQ(f.window.checked, View::Advice);
  EXPECT_EQ(f.app.conversion.generatedCode, code);
  ShowCodeView(f.app, f.pages);
  EXPECT_EQ(f.window.surface.TextsSinceClear(), Numbered(1, 3));
}

}  // namespace
}  // namespace quorva
