// The print command: the Print dialog, the paper orientation, the layout of a printout, its
// sections, copies, cancelling and every failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "output/print_code.h"
#include "platform/forwarding_files.h"
#include "support/print_fixture.h"

namespace quorva {
namespace {

using testing::Drawn;
using testing::PrintFixture;

const std::string kTitle = "Quorva Replacement Code - FORM1.FRM";

std::string Numbered(int i) {
  std::string digits = std::to_string(i);
  return "Line" + std::string(3 - digits.size(), '0') + digits;
}

std::string NumberedCode(int count) {
  std::string code;
  for (int i = 1; i <= count; ++i)
    code += Numbered(i) + std::string(LB);
  return code;
}

std::vector<std::string> NumberedTexts(int from, int to) {
  std::vector<std::string> texts;
  for (int i = from; i <= to; ++i)
    texts.push_back(Numbered(i));
  return texts;
}

template <typename... Parts>
std::vector<std::string> Concat(const Parts&... parts) {
  std::vector<std::string> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

const Drawn* FindText(const testing::TestPrinter& printer, std::string_view text) {
  for (const Drawn& item : printer.drawn) {
    if (item.kind == Drawn::Kind::Text && item.text == text)
      return &item;
  }
  return nullptr;
}

struct PrintSetup {
  PrintSetup() {
    f.app.conversion.selectedControls = {"Label Label1", "Line Line1"};
    f.dialogs.SetBusyPointer(false);
    f.dialogs.SetMainWindowEnabled(true);
  }
  void Print() { PrintGeneratedCode(f.app, f.printer, f.printDialog, f.cancelWindow); }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& message : f.dialogs.Messages())
      texts.push_back(message.text);
    return texts;
  }
  // The texts of the body: everything but the watermark, header and footer.
  std::vector<std::string> BodyTexts() const {
    std::vector<std::string> texts;
    for (const Drawn& item : f.printer.drawn) {
      if (item.kind != Drawn::Kind::Text || Trim(item.text).empty() || item.text == kTitle ||
          item.text == f.dir.Path() + "Form1.frm" || item.text.starts_with("Page ") ||
          item.color == 0xFFFFE0)
        continue;
      texts.push_back(item.text);
    }
    return texts;
  }

  PrintFixture f;
};

struct PrintCodeTest : ::testing::Test, PrintSetup {};

TEST_F(PrintCodeTest, AsksThePrintDialogAndStopsWhenItIsCancelled) {
  f.printDialog.copies = std::nullopt;
  Print();
  ASSERT_EQ(f.printDialog.requests.size(), 1u);
  const PrintDialogRequest& request = f.printDialog.requests[0];
  EXPECT_EQ(request.title, "Quorva Printer Setup");
  EXPECT_EQ(request.helpFile, "quorva.hlp");
  EXPECT_EQ(request.helpKeyword, "File");
  EXPECT_TRUE(request.allPages && request.noSelection && request.hidePrintToFile &&
              request.showHelp && request.useDeviceCopies);
  EXPECT_EQ(request.documentFile, f.dir.Path() + "Form1.pdf");
  EXPECT_TRUE(f.printer.drawn.empty());
  EXPECT_TRUE(f.printer.calls.empty());
  EXPECT_TRUE(f.cancelWindow.calls.empty());
}

TEST_F(PrintCodeTest, FirstPageThenCodeOverAsManyPagesAsItNeeds) {
  f.app.conversion.generatedCode = NumberedCode(100);
  bool busyWhilePrinting = false;
  f.dialogs.pendingEvents = [this, &busyWhilePrinting] {
    busyWhilePrinting = f.dialogs.BusyPointer() && !f.dialogs.MainWindowEnabled();
  };
  Print();
  const std::string footer = f.dir.Path() + "Form1.frm";
  // The footer is 220 high at 11 points: 308 with its rule, so the bottom limit is
  // 16000 - 616 = 15384. The code starts at 1450 (header 220, two blanks of 165, heading
  // and two controls of 200, rule 100 further down, two blanks of 200) in lines of 180:
  // after the 78th, CurrentY reaches 15490.
  EXPECT_EQ(f.printer.PageTexts(1, 1),
            Concat(
                std::vector<std::string>{
                    "Marrowby", "Projects", kTitle, "Page 1", footer, "Page 1",
                    "Replacement code for the following control(s):", "Label Label1", "Line Line1"},
                NumberedTexts(1, 78)));
  EXPECT_EQ(
      f.printer.PageTexts(1, 2),
      Concat(std::vector<std::string>{"Marrowby", "Projects", kTitle, "Page 2", footer, "Page 2"},
             NumberedTexts(79, 100)));
  EXPECT_EQ(f.printer.calls, (std::vector<std::string>{"SetPortrait", "NewPage", "EndDoc"}));
  EXPECT_EQ(f.cancelWindow.calls, (std::vector<std::string>{"show", "close"}));
  EXPECT_TRUE(f.dialogs.Messages().empty());
  EXPECT_TRUE(busyWhilePrinting);
  EXPECT_FALSE(f.dialogs.BusyPointer());
  EXPECT_TRUE(f.dialogs.MainWindowEnabled());

  const Drawn* heading = FindText(f.printer, "Replacement code for the following control(s):");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->font, (SurfaceFont{"Times New Roman", 11, true, false}));
  EXPECT_EQ(heading->x, 0);
  EXPECT_EQ(heading->y, 550);
  // The controls stand beside the heading: 47 characters at 11 points.
  const Drawn* second = FindText(f.printer, "Line Line1");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->x, 5170);
  EXPECT_EQ(second->y, 750);
  EXPECT_EQ(second->font.size, 10);
  const Drawn* first = FindText(f.printer, Numbered(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y, 1450);
  EXPECT_EQ(first->font, (SurfaceFont{"Times New Roman", 9, true, false}));
  EXPECT_EQ(FindText(f.printer, Numbered(79))->y, 580) << "below page 2's header, two blanks";

  std::vector<std::string> lines;
  for (const Drawn& item : f.printer.drawn) {
    if (item.kind == Drawn::Kind::Line && item.page == 1) {
      lines.push_back(std::to_string(static_cast<int>(item.x)) + "," +
                      std::to_string(static_cast<int>(item.y)) + "-" +
                      std::to_string(static_cast<int>(item.x2)) + "," +
                      std::to_string(static_cast<int>(item.y2)) + " width " +
                      std::to_string(item.drawWidth));
    }
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"0,308-12000,308 width 7", "0,15692-12000,15692 width 7",
                                      "720,1050-11280,1050 width 1"}));
}

// A control list longer than the first page goes on below the next page's header, beside
// nothing: the page number there is at the list's size of 10 points.
TEST_F(PrintCodeTest, AControlListLongerThanThePageGoesOnOnTheNextPage) {
  std::vector<std::string> controls;
  for (int i = 1; i <= 80; ++i)
    controls.push_back("Label Label" + std::to_string(i));
  f.app.conversion.selectedControls = controls;
  f.app.conversion.generatedCode = NumberedCode(1);
  Print();
  // The list starts at 550 in lines of 200; after the 75th entry CurrentY is 15550, past the
  // bottom limit of 15384. Page 2: header 220 high, two blanks of 200 at 10 points.
  const std::vector<std::string> first(controls.begin(), controls.begin() + 75);
  const std::vector<std::string> rest(controls.begin() + 75, controls.end());
  const std::string footer = f.dir.Path() + "Form1.frm";
  EXPECT_EQ(
      f.printer.PageTexts(1, 1),
      Concat(std::vector<std::string>{"Marrowby", "Projects", kTitle, "Page 1", footer, "Page 1",
                                      "Replacement code for the following control(s):"},
             first));
  EXPECT_EQ(
      f.printer.PageTexts(1, 2),
      Concat(std::vector<std::string>{"Marrowby", "Projects", kTitle, "Page 2", footer, "Page 2"},
             rest, std::vector<std::string>{Numbered(1)}));
  std::vector<std::string> placed;
  for (const Drawn& item : f.printer.drawn) {
    if (item.kind == Drawn::Kind::Text &&
        (item.text == "Label Label76" || item.text == "Label Label80" || item.text == Numbered(1) ||
         item.text.starts_with("Page ")))
      placed.push_back(item.text + " " + std::to_string(item.page) + " " +
                       std::to_string(static_cast<int>(item.x)) + "," +
                       std::to_string(static_cast<int>(item.y)) + " " +
                       std::to_string(static_cast<int>(item.font.size * 100)));
  }
  // "Page n" is 6 characters at the size the printer had: 8.25 on page 1 (the code font's),
  // 10 on page 2 (the list's). After the list (ending at 1620) the rule at 1720 and two blanks
  // of 200: the code at 2120.
  EXPECT_EQ(placed, (std::vector<std::string>{
                        "Page 1 1 11505,0 825", "Page 1 1 11505,15835 825", "Page 2 2 11400,0 1000",
                        "Page 2 2 11400,15800 1000", "Label Label76 2 5170,620 1000",
                        "Label Label80 2 5170,1420 1000", "Line001 2 0,2120 900"}));
}

TEST_F(PrintCodeTest, CodeFontFallsBackToMsSansSerifThenToThePrintersFont) {
  struct Case {
    std::vector<std::string> fonts;
    std::string codeFont;
  };
  for (const Case& c :
       {Case{{"Arial", "MS Sans Serif"}, "MS Sans Serif"}, Case{{"Arial"}, "Printer Default"}}) {
    PrintFixture g;
    g.printer.fonts = c.fonts;
    g.printer.SetFontName("Printer Default");
    g.app.conversion.generatedCode = NumberedCode(1);
    PrintGeneratedCode(g.app, g.printer, g.printDialog, g.cancelWindow);
    const Drawn* line = FindText(g.printer, Numbered(1));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font.name, c.codeFont);
  }
}

TEST_F(PrintCodeTest, ThreeCopiesPrintTheWholeDocumentThreeTimes) {
  f.app.conversion.generatedCode = NumberedCode(5);
  f.printDialog.copies = 3;
  Print();
  EXPECT_EQ(f.printer.Documents(), 3);
  const std::vector<std::string> firstCopy = f.printer.PageTexts(1, 1);
  EXPECT_EQ(firstCopy.back(), Numbered(5));
  EXPECT_EQ(f.printer.PageTexts(2, 1), firstCopy);
  EXPECT_EQ(f.printer.PageTexts(3, 1), firstCopy);
  EXPECT_EQ(f.printer.calls,
            (std::vector<std::string>{"SetPortrait", "EndDoc", "EndDoc", "EndDoc"}));
  EXPECT_EQ(f.cancelWindow.calls,
            (std::vector<std::string>{"show", "close", "show", "close", "show", "close"}));
}

TEST_F(PrintCodeTest, PaperThatIsNotPortraitIsTurnedWithAMessage) {
  const std::string message =
      "The Printer paper orientation is not 'Portrait'\n\r\n\rQuorva will automatically adjust "
      "paper\n\rorientation for output.";
  struct Case {
    Orientation orientation;
    std::vector<std::string> messages;
    std::vector<std::string> callsBeforePrinting;
  };
  const std::vector<Case> cases = {
      {Orientation::Portrait, {}, {"SetPortrait"}},
      {Orientation::Landscape, {message}, {"SetPortrait", "SetPortrait", "EndDoc"}},
      // A printer that cannot tell counts as not portrait.
      {Orientation::Unknown, {message}, {"SetPortrait", "SetPortrait", "EndDoc"}},
  };
  for (const Case& c : cases) {
    PrintSetup test;
    test.f.printer.orientation = c.orientation;
    test.f.app.conversion.generatedCode = NumberedCode(1);
    test.Print();
    EXPECT_EQ(test.MessageTexts(), c.messages);
    std::vector<std::string> expected = c.callsBeforePrinting;
    expected.push_back("EndDoc");
    EXPECT_EQ(test.f.printer.calls, expected);
    EXPECT_NE(FindText(test.f.printer, Numbered(1)), nullptr) << "printing goes on";
    EXPECT_FALSE(test.f.printer.PageTexts(test.f.printer.Documents(), 1).empty());
  }
}

TEST_F(PrintCodeTest, CancellingDuringTheControlListStopsBeforeTheCode) {
  f.app.conversion.selectedControls = {"Label Label1", "Label Label2", "Line Line1"};
  f.app.conversion.generatedCode = NumberedCode(5);
  f.printDialog.copies = 2;
  bool pressed = false;
  f.dialogs.pendingEvents = [this, &pressed] {
    if (!pressed && FindText(f.printer, "Label Label2")) {
      pressed = true;
      f.cancelWindow.cancel->CancelPressed();
    }
  };
  Print();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Print job cancelled"});
  EXPECT_EQ(FindText(f.printer, "Line Line1"), nullptr);
  EXPECT_EQ(FindText(f.printer, Numbered(1)), nullptr);
  EXPECT_EQ(f.printer.calls, (std::vector<std::string>{"SetPortrait", "AbortDoc", "EndDoc"}));
  EXPECT_EQ(f.cancelWindow.calls, (std::vector<std::string>{"show", "close"})) << "no second copy";
  EXPECT_FALSE(f.dialogs.BusyPointer());
  EXPECT_TRUE(f.dialogs.MainWindowEnabled());
}

TEST_F(PrintCodeTest, AJobThatCannotBeAbortedPrintsOn) {
  f.app.conversion.generatedCode = NumberedCode(3);
  f.printer.abortSucceeds = false;
  bool pressed = false;
  f.dialogs.pendingEvents = [this, &pressed] {
    if (!pressed && FindText(f.printer, "Label Label1")) {
      pressed = true;
      f.cancelWindow.cancel->CancelPressed();
    }
  };
  Print();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot cancel print job"});
  EXPECT_NE(FindText(f.printer, Numbered(3)), nullptr);
  EXPECT_EQ(f.printer.calls,
            (std::vector<std::string>{"SetPortrait", "AbortDoc", "EndDoc", "EndDoc"}));
}

TEST_F(PrintCodeTest, AFailedEndOfTheJobIsReportedAndStopsTheCopies) {
  f.app.conversion.generatedCode = NumberedCode(3);
  f.printer.endDocError = FileError::DeviceIoError;
  f.printDialog.copies = 2;
  Print();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Device I/O error\n\r\n\rUnable to print code.\n\r\n\rMake "
                                     "sure your printer is online and OK,\n\rthen try again."});
  EXPECT_EQ(f.printer.Documents(), 1);
  EXPECT_FALSE(f.dialogs.BusyPointer());
}

// The caption functions, the 3D code and the Reposition code after the paint code.
TEST_F(PrintCodeTest, SectionsFollowTheCodeUnderTheirBanners) {
  ConversionState& s = f.app.conversion;
  s.generatedCode = NumberedCode(2);
  s.captionsFile = f.dir.Write(
      "CAPS.TMP",
      "  Function qVLabel1_Caption$ (NewCaption$)  \r\n\tStatic Captn$\r\nEnd Function\r\n");
  s.threeDFile =
      f.dir.Write("THREED.TMP", "Sub QVTHREED_PAINT ()\r\n   \tForm1.Line (1, 1)-(2, 2)\r\n");
  s.repositionCode = std::string("'Data1 Reposition code for Name field.") + std::string(LB) +
                     "\tNullTest = Data1.Recordset!Name 'put Name value into variant" +
                     std::string(LB) + "\tTemp$ = qVLabel1_Caption(Temp$)" + std::string(LB);
  for (int i = 0; i < 9; ++i)
    s.repositionCode += LB;
  s.dataControlNames = {"Data1", "Data2"};
  s.dataControlIsArray = {false, true};
  Print();
  const std::vector<std::string> captions = {
      "'  ***** Following are Functions that allow label caption read/write",
      "'  *",
      "'  *          Delete the functions that have been created for",
      "'  *               labels whose captions never change.",
      "'  *",
      "'  *",
      "'  * Examples of how to use these functions:",
      "'  *",
      "'  *        What_is_Captn$ = qVLabel1_Caption$(\"Read_only!\")",
      "'  *",
      "'  * What_is_Captn$ contains the last caption sent to this label because",
      "'  * \"Read_only!\" was sent to the function. Caption remains unchanged.",
      "'  *",
      "'  *           di$ = qVLabel1_Caption$(\"Name of Suspect:\")",
      "'  *",
      "'  * di$ contains the part of 'Name of Suspect' that could fit into the",
      "'  * label area. (unless AutoSize or Wordwrap was true when converted,",
      "'  * in which case, di$ would contain exactly what you sent it). The",
      "'  * label caption now reads what was sent to it (Name of Suspect).",
      "'  *",
      "'  *",
      "'  *  BASICALLY, THESE FUNCTIONS ALWAYS RETURN THE CURRENT CAPTION AND",
      "'  *     THE CAPTION IS ALWAYS SET TO WHAT IS SENT, UNLESS YOU SEND:",
      "'  *",
      "'  *                          Read_Only!",
      "'  *",
      "'  *",
      "Function qVLabel1_Caption$ (NewCaption$)",
      "\tStatic Captn$",
      "End Function",
  };
  const std::vector<std::string> threeD = {
      "'  ***** Following is the code generated to create 3D effects",
      "'  *",
      "'  *",
      "'  *",
      "Sub QVTHREED_PAINT ()",
      "\tForm1.Line (1, 1)-(2, 2)",
  };
  const std::vector<std::string> reposition = {
      "'  ***** The following are DataControl_Reposition subroutines. *****",
      "'  *",
      "'  *    If the form this code is destined for doesn't have",
      "'  * _Reposition event code, then copy this wholesale into the",
      "'  * declarations section of the form.",
      "'  *",
      "'  *    HOWEVER, if _Reposition event code already exists for some",
      "'  * or all of these DataControls, then you'll have to cut the",
      "'  * code from between the 'SUB...' and 'END SUB' statements and",
      "'  * paste it into the pre-existing event routines.",
      "'  *",
      "'  *",
      "SUB Data1_Reposition ()",
      "Dim NullTest As Variant, Temp$",
      "'Data1 Reposition code for Name field.",
      "\tNullTest = Data1.Recordset!Name",
      "'put Name value into variant",
      "\tTemp$ = qVLabel1_Caption(Temp$)",
      "End Sub",
      "SUB Data2_Reposition (Index As Integer)",
      "Dim NullTest As Variant, Temp$",
      "End Sub",
  };
  EXPECT_EQ(BodyTexts(),
            Concat(std::vector<std::string>{"Replacement code for the following control(s):",
                                            "Label Label1", "Line Line1", Numbered(1), Numbered(2)},
                   captions, threeD, reposition));
  const Drawn* comment = FindText(f.printer, "'put Name value into variant");
  ASSERT_NE(comment, nullptr);
  EXPECT_TRUE(comment->font.italic);
  EXPECT_FALSE(comment->font.bold);
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

TEST_F(PrintCodeTest, ASectionFileIsPrintedInPiecesOfAbout15000Characters) {
  // 300 lines of 100 characters: each adds 102 with its line break, so a piece that starts
  // empty is printed after 148 lines (15096 characters); each piece after an empty line.
  std::string file;
  for (int i = 1; i <= 300; ++i) {
    std::string line = "C" + std::to_string(1000 + i);
    line.resize(100, 'x');
    file += line + "\r\n";
  }
  f.app.conversion.generatedCode = NumberedCode(1);
  f.app.conversion.captionsFile = f.dir.Write("CAPS.TMP", file);
  Print();
  std::vector<int> doubleGaps;
  const Drawn* previous = nullptr;
  int index = 0;
  for (const Drawn& item : f.printer.drawn) {
    if (item.kind != Drawn::Kind::Text || !item.text.starts_with("C1"))
      continue;
    ++index;
    EXPECT_EQ(item.text.substr(0, 5), "C" + std::to_string(1000 + index));
    if (previous && previous->page == item.page && item.y - previous->y == 360)
      doubleGaps.push_back(index);
    previous = &item;
  }
  EXPECT_EQ(index, 300);
  ASSERT_EQ(doubleGaps.size(), 2u);
  EXPECT_EQ(doubleGaps[1] - doubleGaps[0], 148);
}

// Files that fail reading one path.
class UnreadableFile : public ForwardingFiles {
 public:
  UnreadableFile(Files& files, std::string path, FileError error)
      : ForwardingFiles(files), path_(std::move(path)), error_(error) {}
  FileResult<std::string> ReadFile(const std::string& path) override {
    if (path == path_)
      return {{}, error_};
    return ForwardingFiles::ReadFile(path);
  }

 private:
  std::string path_;
  FileError error_;
};

TEST(PrintCodeFailures, AnUnreadableSectionFileStopsPrintingWithItsMessage) {
  struct Case {
    bool captions;
    FileError error;
    std::string message;  // after the path
  };
  const std::vector<Case> cases = {
      {true, FileError::PermissionDenied,
       "Permission denied\n\r\n\rUnable to open caption file.\n\r\n\r{}\n\r\n\rLabel caption(s) "
       "code will not be printed."},
      {true, FileError::DeviceIoError,
       "Device I/O error\n\r\n\rUnable to read caption file successfully.\n\r\n\r{}\n\r\n\rLabel "
       "caption(s) code will not be printed."},
      {false, FileError::PermissionDenied,
       "Permission denied\n\r\n\rUnable to open 3D effects file.\n\r\n\r{}\n\r\n\r3D effects code "
       "will not be printed."},
      {false, FileError::DeviceIoError,
       "Device I/O error\n\r\n\rUnable to read 3D effects file successfully.\n\r\n\r{}\n\r\n\r3D "
       "effects code will not be printed."},
  };
  for (const Case& c : cases) {
    PrintFixture f;
    const std::string captions = f.dir.Write("CAPS.TMP", "Function qVLabel1_Caption$ ()\r\n");
    const std::string threeD = f.dir.Write("THREED.TMP", "Sub QVTHREED_PAINT ()\r\n");
    const std::string failing = c.captions ? captions : threeD;
    UnreadableFile files(f.files, failing, c.error);
    Platform platform{f.dialogs, files, f.drives, f.programExit};
    NoMainWindow window;
    Application app(platform, window);
    app.project = f.app.project;
    app.settings = f.app.settings;
    app.conversion.generatedCode = NumberedCode(1);
    app.conversion.captionsFile = captions;
    app.conversion.threeDFile = threeD;
    app.conversion.repositionCode = "'Data1 Reposition" + std::string(LB) + "x" + std::string(LB);
    app.conversion.dataControlNames = {"Data1"};
    app.conversion.dataControlIsArray = {false};
    f.printDialog.copies = 2;
    PrintGeneratedCode(app, f.printer, f.printDialog, f.cancelWindow);
    std::string expected = c.message;
    expected.replace(expected.find("{}"), 2, failing);
    ASSERT_EQ(f.dialogs.Messages().size(), 1u);
    EXPECT_EQ(f.dialogs.Messages()[0].text, expected);
    EXPECT_EQ(FindText(f.printer, "Function qVLabel1_Caption$ ()") != nullptr, !c.captions);
    EXPECT_EQ(FindText(f.printer, "Sub QVTHREED_PAINT ()"), nullptr);
    EXPECT_EQ(FindText(f.printer, "SUB Data1_Reposition ()"), nullptr);
    EXPECT_EQ(f.cancelWindow.calls, (std::vector<std::string>{"show", "close"}));
    EXPECT_EQ(f.printer.calls.back(), "EndDoc") << "what was printed is printed";
    EXPECT_EQ(f.printer.Documents(), 1) << "no second copy";
  }
}

}  // namespace
}  // namespace quorva
