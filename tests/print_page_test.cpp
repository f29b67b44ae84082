// What every printed page carries (watermark, header, footer) and how a text is printed line
// by line: comments in italics, long comments wrapped, new pages at the bottom limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "output/print_job.h"
#include "output/print_text.h"
#include "support/print_fixture.h"

namespace quorva {
namespace {

using testing::Drawn;
using testing::PrintFixture;

std::vector<const Drawn*> Texts(const std::vector<Drawn>& drawn) {
  std::vector<const Drawn*> texts;
  for (const Drawn& item : drawn) {
    if (item.kind == Drawn::Kind::Text)
      texts.push_back(&item);
  }
  return texts;
}

std::vector<const Drawn*> Lines(const std::vector<Drawn>& drawn) {
  std::vector<const Drawn*> lines;
  for (const Drawn& item : drawn) {
    if (item.kind == Drawn::Kind::Line)
      lines.push_back(&item);
  }
  return lines;
}

TEST(PrintWatermark, OneOrTwoWordsFillThePageWidthCentred) {
  struct Case {
    std::string first, second;
    std::vector<std::string> texts;
    std::vector<float> xs, ys;
    float size;
  };
  // At 8.25 points "Marrowby" is 660 twips wide: 8.25 x 12000 / 660 = 150 points, 3000 twips
  // high. "Hi" would reach 600 points, taller than half the page (12000 > 8000): then
  // 600 x (8000 - 2880) / 12000 = 256 points, 5120 high and 5120 wide.
  const std::vector<Case> cases = {
      {"Marrowby", "Projects", {"Marrowby", "Projects"}, {0, 0}, {5000, 8000}, 150},
      {" Marrowby ", "", {"Marrowby"}, {0}, {6500}, 150},
      {"Hi", "  ", {"Hi"}, {3440}, {5440}, 256},
  };
  for (const Case& c : cases) {
    PrintFixture f;
    f.app.settings.watermarkWord1 = c.first;
    f.app.settings.watermarkWord2 = c.second;
    f.printer.SetFontName("Times New Roman");
    f.printer.SetFontItalic(true);
    f.printer.SetCurrentX(700);
    f.printer.SetForeColor(0x123456);
    PrintWatermark(f.printer, f.app.settings);
    const std::vector<const Drawn*> texts = Texts(f.printer.drawn);
    ASSERT_EQ(texts.size(), c.texts.size()) << c.first;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i]->text, c.texts[i]);
      EXPECT_FLOAT_EQ(texts[i]->x, c.xs[i]) << c.first << " " << i;
      EXPECT_FLOAT_EQ(texts[i]->y, c.ys[i]) << c.first << " " << i;
      EXPECT_FLOAT_EQ(texts[i]->font.size, c.size) << c.first;
      EXPECT_EQ(texts[i]->font.name, "Courier New");
      EXPECT_TRUE(texts[i]->font.italic) << "italic and bold stay as they were";
      EXPECT_EQ(texts[i]->color, 0xFFFFE0u);
    }
    EXPECT_EQ(f.printer.CurrentX(), 0);
    EXPECT_EQ(f.printer.CurrentY(), 0);
    EXPECT_EQ(f.printer.ForeColor(), kBlack);
    EXPECT_EQ(f.printer.Font(), (SurfaceFont{"Times New Roman", 8.25f, true, true}));
  }
}

TEST(PrintWatermark, NoWordsPrintNothingButStillReset) {
  PrintFixture f;
  f.app.settings.watermarkWord1 = "  ";
  f.app.settings.watermarkWord2 = "";
  f.printer.SetCurrentX(500);
  f.printer.SetCurrentY(500);
  PrintWatermark(f.printer, f.app.settings);
  EXPECT_TRUE(f.printer.drawn.empty());
  EXPECT_EQ(f.printer.CurrentX(), 0);
  EXPECT_EQ(f.printer.CurrentY(), 0);
  EXPECT_EQ(f.printer.ForeColor(), kBlack);
}

TEST(PrintWatermark, PrinterWithoutTheWatermarkFontUsesArial) {
  PrintFixture f;
  f.app.settings.watermarkFont = "Old English";
  PrintWatermark(f.printer, f.app.settings);
  ASSERT_FALSE(f.printer.drawn.empty());
  EXPECT_EQ(f.printer.drawn[0].font.name, "Arial");
}

TEST(PrintPageHeader, TitleCentredPageNumberRightRuleBelow) {
  PrintFixture f;
  f.printer.SetFontName("Times New Roman");
  f.printer.SetFontSize(10);
  f.printer.SetFontBold(false);
  f.printer.SetCurrentX(333);
  PrintPageHeader(f.printer, f.app.settings, "My Title", 11);
  const std::vector<const Drawn*> texts = Texts(f.printer.drawn);
  ASSERT_EQ(texts.size(), 2u);
  // "My Title" at 11 points: 880 wide; "Page 1" at the kept 10 points: 600 wide.
  EXPECT_EQ(texts[0]->text, "My Title");
  EXPECT_FLOAT_EQ(texts[0]->x, (12000 - 880) / 2.0f);
  EXPECT_EQ(texts[0]->y, 0);
  EXPECT_EQ(texts[0]->font, (SurfaceFont{"Arial", 11, true, false}));
  EXPECT_EQ(texts[1]->text, "Page 1");
  EXPECT_FLOAT_EQ(texts[1]->x, 12000 - 600);
  EXPECT_EQ(texts[1]->y, 0);
  EXPECT_EQ(texts[1]->font, (SurfaceFont{"Arial", 10, true, false}));
  // The taller text is the title, 220 high: the rule at 308, CurrentY at 220.
  const std::vector<const Drawn*> lines = Lines(f.printer.drawn);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::vector<float>({lines[0]->x, lines[0]->y, lines[0]->x2, lines[0]->y2}),
            std::vector<float>({0, 308, 12000, 308}));
  EXPECT_FLOAT_EQ(f.printer.CurrentY(), 220);
  EXPECT_EQ(f.printer.CurrentX(), 333);
  EXPECT_EQ(f.printer.Font(), (SurfaceFont{"Times New Roman", 10, false, false}))
      << "the code goes on in its own font";
}

TEST(PrintPageHeader, ALongTitleShrinksToFitWithTenPercentToSpare) {
  PrintFixture f;
  f.printer.SetFontSize(10);
  f.printer.NewPage();
  f.printer.NewPage();
  const std::string title(100, 'T');
  PrintPageHeader(f.printer, f.app.settings, title, 11);
  const std::vector<const Drawn*> texts = Texts(f.printer.drawn);
  ASSERT_EQ(texts.size(), 2u);
  // 100 characters at 11 points are 11000 wide, "Page 3" 600: (11000 + 600) x 1.1 = 12760
  // exceeds 12000, so the title's size becomes 11 x 12000 / 12760.
  const float size = 11.0f * 12000 / 12760;
  EXPECT_NEAR(texts[0]->font.size, size, 1e-4);
  EXPECT_NEAR(texts[0]->x, (12000 - 1000 * size) / 2, 0.01);
  EXPECT_EQ(texts[1]->text, "Page 3");
  EXPECT_FLOAT_EQ(texts[1]->font.size, 10);
  EXPECT_LT(texts[0]->x + 1000 * texts[0]->font.size, texts[1]->x)
      << "the title ends before the page number";
}

TEST(PrintPageFooter, TextCentredAtTheBottomRuleAboveAndItsHeight) {
  PrintFixture f;
  f.printer.SetFontSize(8.25f);
  f.printer.SetCurrentX(100);
  f.printer.SetCurrentY(2000);
  EXPECT_EQ(PrintPageFooter(f.printer, f.app.settings, "/projects/FORM1.FRM", 11), 308);
  const std::vector<const Drawn*> texts = Texts(f.printer.drawn);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "/projects/FORM1.FRM");
  EXPECT_FLOAT_EQ(texts[0]->x, (12000 - 19 * 110) / 2.0f);
  EXPECT_FLOAT_EQ(texts[0]->y, 16000 - 220);
  EXPECT_EQ(texts[1]->text, "Page 1");
  EXPECT_FLOAT_EQ(texts[1]->x, 12000 - 6 * 82.5f);
  EXPECT_FLOAT_EQ(texts[1]->y, 16000 - 165);
  const std::vector<const Drawn*> lines = Lines(f.printer.drawn);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0]->y, 16000 - 308);
  EXPECT_EQ(f.printer.CurrentX(), 100);
  EXPECT_EQ(f.printer.CurrentY(), 2000);
}

// The items printed by PrintTextPages as "text|x|y|bold|italic".
std::vector<std::string> Printed(const std::vector<Drawn>& drawn) {
  std::vector<std::string> printed;
  for (const Drawn* item : Texts(drawn)) {
    printed.push_back(item->text + "|" + std::to_string(static_cast<int>(item->x)) + "|" +
                      std::to_string(static_cast<int>(item->y)) + "|" +
                      (item->font.bold ? "bold" : "") + "|" + (item->font.italic ? "italic" : ""));
  }
  return printed;
}

struct TextPagesCase {
  std::string name;
  std::string text;
  std::vector<std::string> printed;
};

TEST(PrintTextPages, CodeBoldCommentsItalicLongCommentsWrapped) {
  // A 2000-twip page at 10 points: 20 characters of 100 twips, lines 200 apart.
  const std::vector<TextPagesCase> cases = {
      {"a comment after code, one blank further",
       "x = 1 'set",
       {"x = 1|0|0|bold|", "'set|600|0||italic"}},
      {"Tab lines put the comment 8 or 12 blanks in",
       "\t'note\n\r\tIf a 'b",
       {"\t|0|0|bold|", "'note|800|0||italic", "\tIf a|0|200|bold|", "'b|1600|200||italic"}},
      {"an empty line is a blank", "a\n\r\n\rb", {"a|0|0|bold|", " |0|200|bold|", "b|0|400|bold|"}},
      // "x = 1 'a long comment that wraps" is 32 characters: it is cut after the last blank
      // of the 20 that fit, and the rest goes on after the mark, 4 blanks in, as a comment.
      {"a long trailing comment wraps into an italic continuation",
       "x = 1 'a long comment that wraps",
       {"x = 1|0|0|bold|", "'a long|600|0||italic", "\xBB|0|200|bold|",
        "comment that|400|200||italic", "\xBB|0|400|bold|", "wraps|400|400||italic"}},
      {"a continuation that is too long wraps again, quotes and all",
       "'abcdefghijklmnopqrstuvwxyz don't lose 'this",
       {"'abcdefghijklmnopqrs|0|0||italic", "\xBB|0|200|bold|", "tuvwxyz don't|400|200||italic",
        "\xBB|0|400|bold|", "lose 'this|400|400||italic"}},
      // The line is measured as printed: the code after its indent (1 blank here), then the
      // comment.
      {"a cut inside the code leaves the code's rest and the comment for the next line",
       "abcdefghijklmnopqrstuvwxyz = 1 'c",
       {"abcdefghijklmnopqrs|0|0|bold|", "\xBB|0|200|bold|", "tuvwxyz = 1|400|200|bold|",
        "'c|1600|200||italic"}},
      // "\tx = 1 'abcdef" is 13 characters, but its comment stands 12 blanks after the code
      // and would end at 2400: the comment goes to the next line, its mark below the code's
      // text (one tab stop in).
      {"a Tab line's comment goes on below its code",
       "\tx = 1 'abcdef",
       {"\tx = 1|0|0|bold|", "\xBB|800|200|bold|", "'abcdef|1200|200||italic"}},
      {"a long line without a comment wraps as well: nothing is lost at the paper's edge",
       "abcdefghijklmnopqrstuvwxyz = 1",
       {"abcdefghijklmnopqrs|0|0|bold|", "\xBB|0|200|bold|", "tuvwxyz = 1|400|200|bold|"}},
      {"an apostrophe inside a string starts no comment",
       "x=\"O'B\" 'c",
       {"x=\"O'B\"|0|0|bold|", "'c|800|0||italic"}},
      {"a line cut inside a string goes on inside it",
       "s = \"abcdefghijklmnop'q rs\" 'c",
       {"s = \"abcdefghijklmn|0|0|bold|", "\xBB|0|200|bold|", "op'q rs\"|400|200|bold|",
        "'c|1300|200||italic"}},
  };
  for (const TextPagesCase& c : cases) {
    PrintFixture f;
    testing::TestPrinter printer(2000, 16000);
    printer.SetFontSize(10);
    PrintCancel cancel(printer, f.dialogs, f.cancelWindow);
    PrintJob job{f.app, printer, cancel, "T", "F", 16000};
    EXPECT_TRUE(PrintTextPages(job, c.text)) << c.name;
    EXPECT_EQ(Printed(printer.drawn), c.printed) << c.name;
    EXPECT_TRUE(printer.FontBold()) << c.name;
    EXPECT_FALSE(printer.FontItalic()) << c.name;
  }
}

TEST(PrintTextPages, EachFurtherTabMovesTheCommentAsFarAsTheCode) {
  PrintFixture f;
  f.printer.SetFontSize(10);
  // 12 blanks for the first Tab, 8 (the printer's tab stop) for the second, then the code.
  EXPECT_TRUE(PrintTextPages(f.job, "\t\tExit Sub 'done"));
  EXPECT_EQ(Printed(f.printer.drawn),
            (std::vector<std::string>{"\t\tExit Sub|0|0|bold|", "'done|2800|0||italic"}));
}

TEST(PrintTextPages, ANewPageStartsWhenCurrentYReachesTheBottomLimit) {
  PrintFixture f;
  f.app.settings.watermarkWord1 = "";
  f.app.settings.watermarkWord2 = "";
  f.printer.SetFontSize(10);
  f.job.title = "T";
  f.job.footerText = "F";
  f.job.bottomLimit = 1000;
  f.printer.SetCurrentY(200);
  std::string text;
  for (int i = 1; i <= 5; ++i)
    text += "L" + std::to_string(i) + std::string(LB);
  EXPECT_TRUE(PrintTextPages(f.job, text));
  // L1 to L4 at 200 to 800; after L4 CurrentY is 1000: the next page has its header (220
  // high at 11 points) and two blank lines of 200, so L5 stands at 620.
  EXPECT_EQ(f.printer.PageTexts(1, 1), (std::vector<std::string>{"L1", "L2", "L3", "L4"}));
  EXPECT_EQ(f.printer.PageTexts(1, 2),
            (std::vector<std::string>{"T", "Page 2", "F", "Page 2", "L5"}));
  EXPECT_EQ(f.printer.calls, std::vector<std::string>{"NewPage"});
  EXPECT_EQ(Texts(f.printer.drawn).back()->y, 620);
}

TEST(PrintTextPages, StopsAfterALineWithACommentOnceCancelled) {
  PrintFixture f;
  f.printer.SetFontSize(10);
  f.dialogs.pendingEvents = [&f] {
    if (f.printer.drawn.size() >= 2)
      f.cancelWindow.cancel->CancelPressed();
  };
  f.cancelWindow.Show(f.cancel);
  const std::string text =
      "a = 1" + std::string(LB) + "b = 2 'two" + std::string(LB) + "c = 3 'three" + std::string(LB);
  EXPECT_FALSE(PrintTextPages(f.job, text));
  EXPECT_EQ(f.printer.PageTexts(1, 1), (std::vector<std::string>{"a = 1", "b = 2", "'two"}));
  EXPECT_EQ(f.dialogs.eventRounds, 1) << "lines without a comment are not tested";
}

}  // namespace
}  // namespace quorva
