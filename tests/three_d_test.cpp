#include "codegen/three_d.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/failing_files.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;

struct ThreeDTest : ::testing::Test {
  // Tests that name the 3D file themselves start where a successful StartThreeDFile leaves off.
  ThreeDTest() {
    app.project.projectDir = dir.Path();
    app.conversion.threeDFileStarted = true;
  }

  std::string Contents() const { return TempDir::ReadPath(app.conversion.threeDFile); }
  const std::vector<RecordedMessage>& Messages() const { return t.dialogs.Messages(); }

  TempDir dir;
  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
};

// The head StartThreeDFile writes, as file text, for a routine of the given name.
std::string HeadText(const std::string& routine) {
  return "Sub " + routine +
         "\r\n"
         "'This subroutine will draw 3D lines around labels, squares and rectangles\r\n"
         "'To use a background other than light grey, just change value of DrkShad$\r\n"
         "'to a color slightly darker than form/picturebox background.\r\n"
         "'This routine uses twips to set margin from edge. Adjust XMrgn! and YMrgn!\r\n"
         "'if you do not have the form/picturebox scalemode set to twips.\r\n"
         "'Set DrawWidth to 1 on Form and all referenced pictureboxes before using.\r\n"
         "\r\n"
         "Dim LtShad&, DrkShad&, XMrgn!, YMrgn!\r\n"
         "\r\n"
         "\tLtShad& = &HFFFFFF 'White\r\n"
         "\tDrkShad& = &H808080 'Dark Grey\r\n"
         "\r\n"
         "\tXMrgn! = Screen.TwipsPerPixelX\r\n"
         "\tYMrgn! = Screen.TwipsPerPixelY\r\n"
         "\r\n"
         "\r\n";
}

// Label1 in Picture1 at 120, 240, 1215 wide and 495 high: right 1335, bottom 735.
const std::string kSunkenLabelInPicture =
    "\t'Recessed 3D Lines around Picture1.Label1\r\n"
    "\tForm1.Picture1.Line (120 - XMrgn!, 240 - YMrgn!)-( 1335 + XMrgn!, 240 - YMrgn!), "
    "DrkShad&\r\n"
    "\tForm1.Picture1.Line (120 - XMrgn!, 240)-(120 - XMrgn!,  735 + (2 * YMrgn!)), DrkShad&\r\n"
    "\tForm1.Picture1.Line ( 1335 + XMrgn!, 240 - YMrgn!)-( 1335 + XMrgn!,  735 + YMrgn!), "
    "LtShad&\r\n"
    "\tForm1.Picture1.Line (120,  735 + YMrgn!)-( 1335 + (2 * XMrgn!),  735 + YMrgn!), "
    "LtShad&\r\n"
    "\r\n";

TEST_F(ThreeDTest, SunkenFrameInPictureBox) {
  app.conversion.threeDFile = dir.Path() + "QV3D0.TMP";
  EXPECT_TRUE(AddThreeDFrame(app, "Form1.Picture1", "Picture1.Label1", "120", "240", "1215", "495",
                             true, 1, "1 'Twip"));
  EXPECT_EQ(Contents(), kSunkenLabelInPicture);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ThreeDTest, FramesAreAppended) {
  app.conversion.threeDFile = dir.Path() + "QV3D0.TMP";
  ASSERT_TRUE(AddThreeDFrame(app, "Form1.Picture1", "Picture1.Label1", "120", "240", "1215", "495",
                             true, 1, "1 'Twip"));
  ASSERT_TRUE(AddThreeDFrame(app, "Form1.Picture1", "Picture1.Label1", "120", "240", "1215", "495",
                             true, 1, "1 'Twip"));
  EXPECT_EQ(Contents(), kSunkenLabelInPicture + kSunkenLabelInPicture);
}

TEST_F(ThreeDTest, PenAndMarginsAreAdjustedAroundTheFrame) {
  const struct {
    const char* title;
    double drawWidth;
    std::string scaleMode;
    std::string expected;
  } cases[] = {
      // Shape1 on the form at 360, 600, 1000 by 200: right 1360, bottom 800; raised.
      {"raised on the form, twips", 1, "1 'Twip",
       "\t'Raised 3D Lines around Shape1\r\n"
       "\tForm1.Line (360 - XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!, 600 - YMrgn!), LtShad&\r\n"
       "\tForm1.Line (360 - XMrgn!, 600)-(360 - XMrgn!,  800 + (2 * YMrgn!)), LtShad&\r\n"
       "\tForm1.Line ( 1360 + XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!,  800 + YMrgn!), DrkShad&\r\n"
       "\tForm1.Line (360,  800 + YMrgn!)-( 1360 + (2 * XMrgn!),  800 + YMrgn!), DrkShad&\r\n"
       "\r\n"},
      {"thick pen", 2, "1 'Twip",
       "\tForm1.DrawWidth = 1\r\n"
       "\t'Raised 3D Lines around Shape1\r\n"
       "\tForm1.Line (360 - XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!, 600 - YMrgn!), LtShad&\r\n"
       "\tForm1.Line (360 - XMrgn!, 600)-(360 - XMrgn!,  800 + (2 * YMrgn!)), LtShad&\r\n"
       "\tForm1.Line ( 1360 + XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!,  800 + YMrgn!), DrkShad&\r\n"
       "\tForm1.Line (360,  800 + YMrgn!)-( 1360 + (2 * XMrgn!),  800 + YMrgn!), DrkShad&\r\n"
       "\tForm1.DrawWidth =  2\r\n"
       "\r\n"},
      {"pixels: one pixel is 1", 1, "3  'Pixel",
       "\tXMrgn! =  1 'scalemode not twips\r\n"
       "\tYMrgn! =  1\r\n"
       "\t'Raised 3D Lines around Shape1\r\n"
       "\tForm1.Line (360 - XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!, 600 - YMrgn!), LtShad&\r\n"
       "\tForm1.Line (360 - XMrgn!, 600)-(360 - XMrgn!,  800 + (2 * YMrgn!)), LtShad&\r\n"
       "\tForm1.Line ( 1360 + XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!,  800 + YMrgn!), DrkShad&\r\n"
       "\tForm1.Line (360,  800 + YMrgn!)-( 1360 + (2 * XMrgn!),  800 + YMrgn!), DrkShad&\r\n"
       "\tXMrgn! = Screen.TwipsPerPixelX\r\n"
       "\tYMrgn! = Screen.TwipsPerPixelY\r\n"
       "\r\n"},
      // A user scale keeps the twips value; the pen is restored before the margins.
      {"user scale and thick pen", 3, "0 'User",
       "\tForm1.DrawWidth = 1\r\n"
       "\tXMrgn! = 15 'scalemode not twips\r\n"
       "\tYMrgn! = 15\r\n"
       "\t'Raised 3D Lines around Shape1\r\n"
       "\tForm1.Line (360 - XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!, 600 - YMrgn!), LtShad&\r\n"
       "\tForm1.Line (360 - XMrgn!, 600)-(360 - XMrgn!,  800 + (2 * YMrgn!)), LtShad&\r\n"
       "\tForm1.Line ( 1360 + XMrgn!, 600 - YMrgn!)-( 1360 + XMrgn!,  800 + YMrgn!), DrkShad&\r\n"
       "\tForm1.Line (360,  800 + YMrgn!)-( 1360 + (2 * XMrgn!),  800 + YMrgn!), DrkShad&\r\n"
       "\tForm1.DrawWidth =  3\r\n"
       "\tXMrgn! = Screen.TwipsPerPixelX\r\n"
       "\tYMrgn! = Screen.TwipsPerPixelY\r\n"
       "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir caseDir;
    app.conversion.threeDFile = caseDir.Path() + "QV3D0.TMP";
    EXPECT_TRUE(AddThreeDFrame(app, "  Form1.  ", "Shape1", "360", "600", "1000", "200", false,
                               c.drawWidth, c.scaleMode));
    EXPECT_EQ(Contents(), c.expected);
  }
}

TEST_F(ThreeDTest, MarginsFollowTheScreensPixelSize) {
  app.twipsPerPixel = 12;
  app.conversion.threeDFile = dir.Path() + "QV3D0.TMP";
  // Points: 12 twips are .6 points.
  ASSERT_TRUE(AddThreeDFrame(app, "Form1.", "Label1", "6", "12", "30", "9", true, 1, "2 'Point"));
  EXPECT_EQ(Contents(),
            "\tXMrgn! =  .6 'scalemode not twips\r\n"
            "\tYMrgn! =  .6\r\n"
            "\t'Recessed 3D Lines around Label1\r\n"
            "\tForm1.Line (6 - XMrgn!, 12 - YMrgn!)-( 36 + XMrgn!, 12 - YMrgn!), DrkShad&\r\n"
            "\tForm1.Line (6 - XMrgn!, 12)-(6 - XMrgn!,  21 + (2 * YMrgn!)), DrkShad&\r\n"
            "\tForm1.Line ( 36 + XMrgn!, 12 - YMrgn!)-( 36 + XMrgn!,  21 + YMrgn!), LtShad&\r\n"
            "\tForm1.Line (6,  21 + YMrgn!)-( 36 + (2 * XMrgn!),  21 + YMrgn!), LtShad&\r\n"
            "\tXMrgn! = Screen.TwipsPerPixelX\r\n"
            "\tYMrgn! = Screen.TwipsPerPixelY\r\n"
            "\r\n");
}

TEST_F(ThreeDTest, StartWritesTheHeadNamedClearOfTheFormsRoutines) {
  const struct {
    const char* title;
    std::string form;
    std::string routine;
  } cases[] = {
      {"free name", "Sub Form_Load ()\r\nEnd Sub\r\n", "ThreeD_Paint"},
      {"name taken", "Sub Form_Load ()\r\nEnd Sub\r\nSub ThreeD_Paint ()\r\nEnd Sub\r\n",
       "ThreeD_Paint1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir project;
    app.project.projectDir = project.Path();
    app.conversion.workFormFile = project.Write("FORM1.TMP", c.form);
    ASSERT_TRUE(StartThreeDFile(app));
    EXPECT_EQ(app.conversion.threeDFile, project.Path() + "qv3d0.TMP");
    EXPECT_EQ(app.conversion.threeDRoutineName, c.routine);
    EXPECT_EQ(Contents(), HeadText(c.routine));
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ThreeDTest, StartWithoutTheWorkFormUsesTheFixedName) {
  app.conversion.workFormFile = dir.Path() + "FORM1.TMP";
  ASSERT_TRUE(StartThreeDFile(app));
  EXPECT_EQ(app.conversion.threeDRoutineName, "QVTHREED_PAINT");
  EXPECT_EQ(Contents(), HeadText("QVTHREED_PAINT"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Unable to find copy of Form file: " + dir.Path() +
                                    "FORM1.TMP\n\r\n\rCannot verify good procedure name for 3D "
                                    "code\n\r\n\rUsing SUB QVTHREED_PAINT");
  EXPECT_EQ(Messages()[0].icon, Icon::Information);
}

TEST_F(ThreeDTest, EachStartBeginsAFreshFile) {
  app.conversion.workFormFile = dir.Write("FORM1.TMP", "Sub Form_Load ()\r\n");
  ASSERT_TRUE(StartThreeDFile(app));
  ASSERT_TRUE(AddThreeDFrame(app, "Form1.Picture1", "Picture1.Label1", "120", "240", "1215", "495",
                             true, 1, "1 'Twip"));
  const std::string first = app.conversion.threeDFile;
  ASSERT_TRUE(StartThreeDFile(app));
  EXPECT_EQ(app.conversion.threeDFile, dir.Path() + "qv3d1.TMP");
  EXPECT_EQ(Contents(), HeadText("ThreeD_Paint"));
  EXPECT_EQ(TempDir::ReadPath(first), HeadText("ThreeD_Paint") + kSunkenLabelInPicture);
}

TEST_F(ThreeDTest, WholeRoutine) {
  app.conversion.workFormFile = dir.Write("FORM1.TMP", "Sub Form_Load ()\r\n");
  ASSERT_TRUE(StartThreeDFile(app));
  ASSERT_TRUE(AddThreeDFrame(app, "Form1.Picture1", "Picture1.Label1", "120", "240", "1215", "495",
                             true, 1, "1 'Twip"));
  ASSERT_TRUE(FinishThreeDFile(app));
  EXPECT_EQ(Contents(), HeadText("ThreeD_Paint") + kSunkenLabelInPicture + "End Sub\r\n");
}

// After a failed start the conversion goes on without frames: none is written or reported.
TEST_F(ThreeDTest, StartInAMissingDirectoryFailsAndNoFrameFollows) {
  app.project.projectDir = dir.Path() + "NOWHERE/";
  app.conversion.workFormFile = dir.Write("FORM1.TMP", "Sub Form_Load ()\r\n");
  EXPECT_FALSE(StartThreeDFile(app));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            "Path not found\n\r\n\rCannot create output file for 3D code\n\r\n\r" + dir.Path() +
                "NOWHERE/qv3d0.TMP");
  EXPECT_FALSE(AddThreeDFrame(app, "Form1.", "Label1", "0", "0", "10", "10", true, 1, "1"));
  EXPECT_EQ(Messages().size(), 1u);
}

// A head written in part is no routine: it is not left to be saved with the code.
TEST_F(ThreeDTest, AHeadWrittenInPartIsRemoved) {
  app.conversion.workFormFile = dir.Write("FORM1.TMP", "Sub Form_Load ()\r\n");
  // The open, the read of the form for the routine's name, then the head's first write.
  testing::FailingFiles failing(t.files, 3, FileError::DiskFull);
  Platform platform{t.dialogs, failing, t.drives, t.programExit};
  Application failingApp{platform, w};
  failingApp.project.projectDir = dir.Path();
  failingApp.conversion.workFormFile = app.conversion.workFormFile;
  EXPECT_FALSE(StartThreeDFile(failingApp));
  EXPECT_EQ(failing.FailedOperation().substr(0, 5), "Write");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "qv3d0.TMP"));
  EXPECT_EQ(Messages().size(), 1u);
}

// A routine that could not be finished is not called from the new form.
TEST_F(ThreeDTest, AddAndFinishReportUnwritableFile) {
  app.conversion.threeDFile = dir.Path() + "NOWHERE/qv3d0.TMP";
  app.conversion.threeDGenerated = true;
  EXPECT_FALSE(AddThreeDFrame(app, "Form1.", "Label1", "0", "0", "10", "10", true, 1, "1"));
  EXPECT_FALSE(FinishThreeDFile(app));
  EXPECT_FALSE(app.conversion.threeDGenerated);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].text, "Path not found\n\r\n\rUnable to store 3D code in File");
  EXPECT_EQ(Messages()[1].text,
            "Path not found\n\r\n\rCannot properly complete generation of 3D code file.");
}

}  // namespace
}  // namespace quorva
