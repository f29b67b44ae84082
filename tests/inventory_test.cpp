// The inventory of a picked form: which controls are offered, how their entries read, the
// picture boxes' AutoRedraw lines and the arrayed controls file.
#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/inventory.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::ConversionFixture;
using testing::FormText;
using Entries = std::vector<std::string>;

// A form named Form1 around the given control lines.
std::string FormAround(std::initializer_list<std::string_view> controls) {
  std::string text =
      FormText({"VERSION 2.00", "Begin Form Form1 ", "   Caption         =   \"Form1\""});
  for (std::string_view line : controls)
    text += std::string(line) + "\r\n";
  return text + "End\r\n";
}

struct InventoryFixture : ConversionFixture {
  void Build(const std::string& formText) {
    PickForm(formText);
    BuildInventory(app);
  }
  const ConversionState& state() const { return app.conversion; }
};

TEST(BuildInventory, QualifiesALabelInAPictureBoxAndLeavesOneOnTheFormPlain) {
  InventoryFixture f;
  f.Build(FormAround({
      "   Begin PictureBox Picture1 ",
      "      Height          =   975",
      "      Begin Label Label2 ",
      "         Caption         =   \"In the box\"",
      "      End",
      "   End",
      "   Begin Label Label1 ",
      "      Caption         =   \"On the form\"",
      "   End",
  }));
  EXPECT_EQ(f.state().offeredControls, (Entries{"Label Label1", "Label Picture1.Label2"}));
  EXPECT_EQ(f.state().pictureAutoRedrawLines, "\tPicture1.AutoRedraw = True\n\r");
  EXPECT_FALSE(f.state().hasArrayedControls);
  EXPECT_TRUE(f.state().arrayedControlsFile.empty());
}

TEST(BuildInventory, OffersNothingFromAFrameButALabelInAPictureBoxInsideIt) {
  InventoryFixture f;
  f.Build(FormAround({
      "   Begin Frame Frame1 ",
      "      Begin Label Label4 ",
      "      End",
      "      Begin PictureBox Picture1 ",
      "         Begin Label Label5 ",
      "         End",
      "      End",
      "   End",
  }));
  EXPECT_EQ(f.state().offeredControls, (Entries{"Label Picture1.Label5"}));
  EXPECT_EQ(f.state().pictureAutoRedrawLines, "\tPicture1.AutoRedraw = True\n\r");
}

TEST(BuildInventory, WritesOneAutoRedrawLinePerPictureBoxHoldingAControl) {
  struct Case {
    const char* name;
    std::string form;
    std::string lines;
  };
  const Case cases[] = {
      // Picture10 comes first, so its line must not pass for Picture1's.
      {"two boxes",
       FormAround({"   Begin PictureBox Picture10 ", "      Begin Label Label1 ", "      End",
                   "   End", "   Begin PictureBox Picture1 ", "      Begin Label Label2 ",
                   "      End", "   End"}),
       "\tPicture10.AutoRedraw = True\n\r\tPicture1.AutoRedraw = True\n\r"},
      {"three labels in one box",
       FormAround({"   Begin PictureBox Picture1 ", "      Begin Label Label1 ", "      End",
                   "      Begin Label Label2 ", "      End", "      Begin Label Label3 ",
                   "      End", "   End"}),
       "\tPicture1.AutoRedraw = True\n\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InventoryFixture f;
    f.Build(c.form);
    EXPECT_EQ(f.state().pictureAutoRedrawLines, c.lines);
  }
}

TEST(BuildInventory, NamesTheElementOfAPictureBoxArrayThatHoldsTheLabel) {
  InventoryFixture f;
  f.Build(FormAround({
      "   Begin PictureBox Picture2 ",
      "      Index           =   0",
      "      Begin Label Label6 ",
      "      End",
      "   End",
      "   Begin PictureBox Picture2 ",
      "      Index           =   1",
      "      Begin Label Label5 ",
      "      End",
      "   End",
  }));
  EXPECT_EQ(f.state().offeredControls,
            (Entries{"Label Picture2(0).Label6", "Label Picture2(1).Label5"}));
  EXPECT_EQ(f.state().pictureAutoRedrawLines,
            "\tPicture2(0).AutoRedraw = True\n\r\tPicture2(1).AutoRedraw = True\n\r");
  EXPECT_FALSE(f.state().hasArrayedControls);
}

TEST(BuildInventory, CopiesEachLabelArrayElementIntoTheArrayedControlsFile) {
  InventoryFixture f;
  f.Build(FormAround({
      "   Begin Label Label1 ",
      "      Caption         =   \"First\"",
      "      Index           =   0",
      "      Left            =   120",
      "   End",
      "   Begin Label Label1 ",
      "      Caption         =   \"Second\"",
      "      Index           =   1",
      "      Left            =   480",
      "   End",
  }));
  EXPECT_EQ(f.state().offeredControls, (Entries{"Label Label1(0)", "Label Label1(1)"}));
  EXPECT_TRUE(f.state().hasArrayedControls);
  // The work copy took Form10.FRM; the arrayed file is the first free .TMP name.
  EXPECT_EQ(f.state().arrayedControlsFile, f.dir.Path() + "Form10.TMP");
  EXPECT_EQ(f.dir.Read("Form10.TMP"),
            "Begin Label Label1(0)\r\n"
            "      Caption         =   \"First\"\r\n"
            "      Index           =   0\r\n"
            "      Left            =   120\r\n"
            "   End\r\n"
            "Begin Label Label1(1)\r\n"
            "      Caption         =   \"Second\"\r\n"
            "      Index           =   1\r\n"
            "      Left            =   480\r\n"
            "   End\r\n");
}

TEST(BuildInventory, OffersLinesAndShapesSortedByCharacterCodes) {
  InventoryFixture f;
  f.Build(FormAround({
      "   Begin Shape Shape1 ",
      "      Index           =   2",
      "      Shape           =   4",
      "   End",
      "   Begin ListBox List1 ",
      "   End",
      "   Begin Line Line1 ",
      "      X1              =   10",
      "   End",
      "   Begin Label lblA ",
      "   End",
      "   Begin PictureBox Picture1 ",
      "      Begin Label X ",
      "      End",
      "   End",
  }));
  EXPECT_EQ(f.state().offeredControls,
            (Entries{"Label Picture1.X", "Label lblA", "Line Line1", "Shape Shape1(2)"}));
  EXPECT_EQ(f.dir.Read("Form10.TMP"),
            "Begin Shape Shape1(2)\r\n"
            "      Index           =   2\r\n"
            "      Shape           =   4\r\n"
            "   End\r\n");
}

TEST(BuildInventory, CopiesArrayElementsInAPictureBoxUnderTheirPlainNames) {
  InventoryFixture f;
  f.Build(FormAround({
      "   Begin PictureBox Picture1 ",
      "      Begin Label Label7 ",
      "         Caption         =   \"Two\"",
      "         Index           =   2",
      "      End",
      "      Begin Label Label7 ",
      "         Caption         =   \"Three\"",
      "         Index           =   3",
      "      End",
      "   End",
  }));
  EXPECT_EQ(f.state().offeredControls,
            (Entries{"Label Picture1.Label7(2)", "Label Picture1.Label7(3)"}));
  EXPECT_EQ(f.state().pictureAutoRedrawLines, "\tPicture1.AutoRedraw = True\n\r");
  EXPECT_EQ(f.dir.Read("Form10.TMP"),
            "Begin Label Label7(2)\r\n"
            "         Caption         =   \"Two\"\r\n"
            "         Index           =   2\r\n"
            "      End\r\n"
            "Begin Label Label7(3)\r\n"
            "         Caption         =   \"Three\"\r\n"
            "         Index           =   3\r\n"
            "      End\r\n");
}

// A custom control whose type only begins as Label, Line or Shape is not one of them; the
// controls it holds are in a container that is no picture box, as in a frame.
TEST(BuildInventory, OffersNoCustomControlWhoseTypeOnlyBeginsAsALabelsDoes) {
  InventoryFixture f;
  f.Build(FormAround({
      "   Begin LabelPanel Panel1 ",
      "      Caption         =   \"Panel\"",
      "      Begin Label Label2 ",
      "      End",
      "      Begin CommandButton Command1 ",
      "      End",
      "   End",
      "   Begin ShapeButton Button1 ",
      "   End",
      "   Begin Lines Lines1 ",
      "   End",
      "   Begin label Label1 ",
      "   End",
  }));
  EXPECT_EQ(f.state().offeredControls, (Entries{"label Label1"}));
}

TEST(BuildInventory, StopsAtTheFirstRoutineOfTheCodeSection) {
  for (const char* header : {"Sub Form_Load ()", "FUNCTION Area () As Single"}) {
    SCOPED_TRACE(header);
    InventoryFixture f;
    f.Build(FormAround({"   Begin Label Label1 ", "   End"}) +
            FormText({"Option Explicit", header, "Begin Label Label9", "End Sub"}));
    EXPECT_EQ(f.state().offeredControls, (Entries{"Label Label1"}));
  }
}

TEST(WriteArrayedControlsFile, EndsTheProgramWhenTheFileCannotBeCreated) {
  InventoryFixture f;
  const std::string form = FormAround({"   Begin Label Label1 ", "      Index = 0", "   End"});
  // A directory stands where the arrayed controls file would go.
  std::filesystem::create_directory(f.dir.Path() + "Form10.TMP");
  f.PickForm(form);
  f.t.dialogs.SetBusyPointer(true);
  f.t.dialogs.SetMainWindowEnabled(false);
  EXPECT_THROW(BuildInventory(f.app), ProgramEnd);
  ASSERT_FALSE(f.t.dialogs.Messages().empty());
  EXPECT_EQ(f.t.dialogs.Messages().back().text,
            "Path/File access error\n\r\n\rNot able to write the arrayed controls file.\n\r\n\r" +
                f.dir.Path() + "Form10.TMP");
  EXPECT_FALSE(f.t.dialogs.BusyPointer());
  EXPECT_TRUE(f.t.dialogs.MainWindowEnabled());
}

}  // namespace
}  // namespace quorva
