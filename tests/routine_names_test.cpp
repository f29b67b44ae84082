#include "conversion/routine_names.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;

TEST(MakeUniqueRoutineName, NumbersTheHeaderWhileALineBeginsWithIt) {
  const struct {
    const char* title;
    std::string contents;
    std::string expected;
  } cases[] = {
      {"empty file", "", "SUB QUORVA_PAINT"},
      {"no such routine", "Sub Form_Load ()\r\nEnd Sub\r\n", "SUB QUORVA_PAINT"},
      {"taken", "Sub Form_Load ()\r\nSub QUORVA_PAINT ()\r\n", "SUB QUORVA_PAINT1"},
      {"ignoring case and blanks", "   sub quorva_paint ()   \r\n", "SUB QUORVA_PAINT1"},
      {"Tab is not trimmed", "\tSub QUORVA_PAINT ()\r\n", "SUB QUORVA_PAINT"},
      {"shorter line", "Sub QUORVA_PAIN\r\n", "SUB QUORVA_PAINT"},
      {"header and first number taken", "Sub QUORVA_PAINT ()\r\nSub QUORVA_PAINT1 ()\r\n",
       "SUB QUORVA_PAINT2"},
      // QUORVA_PAINT12 begins with QUORVA_PAINT and with QUORVA_PAINT1, not QUORVA_PAINT2.
      {"longer name takes its prefixes", "Sub QUORVA_PAINT12 ()\r\n", "SUB QUORVA_PAINT2"},
      // After each new number the file is searched again from its first line.
      {"earlier line takes the next number", "Sub QUORVA_PAINT2 ()\r\nSub QUORVA_PAINT1 ()\r\n",
       "SUB QUORVA_PAINT3"},
      {"lone CR ends a line", "Sub Form_Load ()\rSub QUORVA_PAINT ()\r", "SUB QUORVA_PAINT1"},
      {"a Static procedure", "Static Sub QUORVA_PAINT ()\r\n", "SUB QUORVA_PAINT1"},
      {"Static in any case and blanks", "  static   sub Quorva_Paint ()\r\n", "SUB QUORVA_PAINT1"},
      {"a Private procedure of Visual Basic 6", "Private Sub QUORVA_PAINT()\r\n",
       "SUB QUORVA_PAINT1"},
      {"Public Static", "Public Static Sub QUORVA_PAINT()\r\n", "SUB QUORVA_PAINT1"},
      {"a Private variable is no procedure", "Private QUORVA_PAINT As Integer\r\n",
       "SUB QUORVA_PAINT"},
      {"a Static variable is no procedure", "Static QUORVA_PAINT As Integer\r\n",
       "SUB QUORVA_PAINT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    const std::string path = dir.Write("FORM1.TMP", c.contents);
    testing::TestPlatform t;
    EXPECT_EQ(MakeUniqueRoutineName(t.platform, "SUB QUORVA_PAINT", path), c.expected);
  }
}

TEST(MakeUniqueRoutineName, HeaderIsTrimmed) {
  TempDir dir;
  const std::string path = dir.Write("FORM1.TMP", "Sub Form_Load ()\r\n");
  testing::TestPlatform t;
  EXPECT_EQ(MakeUniqueRoutineName(t.platform, "  SUB QUORVA_PAINT  ", path), "SUB QUORVA_PAINT");
}

TEST(MakeUniqueRoutineName, UnopenableFileEndsTheProgram) {
  TempDir dir;
  const std::string path = dir.Path() + "MISSING.TMP";
  testing::TestPlatform t;
  t.dialogs.SetBusyPointer(true);
  t.dialogs.SetMainWindowEnabled(false);
  EXPECT_THROW(MakeUniqueRoutineName(t.platform, "SUB QUORVA_PAINT", path), ProgramEnd);
  ASSERT_EQ(t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(
      t.dialogs.Messages()[0].text,
      "File not found\n\r\n\rNot able to open a file to get good procedure name.\n\r\n\r" + path);
  EXPECT_FALSE(t.dialogs.BusyPointer());
  EXPECT_TRUE(t.dialogs.MainWindowEnabled());
}

TEST(StripContainerQualifier, DropsThePartUpToTheFirstPoint) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"Label Picture1.Label1(2)", "Label Label1(2)"},
      {"Picture1.Label1", "Label1"},
      {"Line Picture1.Line1", "Line Line1"},
      {"Shape Picture1.Picture2.Shape1", "Shape Picture2.Shape1"},
      {"Label Label1", "Label Label1"},
      {"  Label1  ", "Label1"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripContainerQualifier(c.text), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace quorva
