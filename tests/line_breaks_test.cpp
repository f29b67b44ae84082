// Normalising the new form's line breaks: what the lines read with Basic's Line Input become.
#include <gtest/gtest.h>

#include <string>

#include "basic/text.h"
#include "rewrite/new_form.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using testing::TempDir;

struct LineBreaksTest : ::testing::Test {
  LineBreaksTest() { app.project.projectDir = dir.Path(); }

  TempDir dir;
  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
};

TEST_F(LineBreaksTest, EmbeddedBreaksBecomeLineEnds) {
  struct Case {
    const char* what;
    std::string written;
    std::string expected;
  };
  const Case cases[] = {
      {"plain lines stay as they are", "VERSION 2.00\r\n\t x = 1  \r\n\r\n",
       "VERSION 2.00\r\n\t x = 1  \r\n\r\n"},
      {"a control block written as one line, with the empty line its own end leaves",
       "   Begin Line Line1 \r\n      X1 = 120\n\r   End\n\r\r\n",
       "   Begin Line Line1 \r\n      X1 = 120\r\n   End\r\n\r\n"},
      {"empty lines inside written code stay", "Sub P\n\r\n\r\tx = 1\n\rEnd Sub\n\r\r\n",
       "Sub P\r\n\r\n\tx = 1\r\nEnd Sub\r\n\r\n"},
      {"two adjacent lone LFs make one line end, a third another", "a\n\nb\n\n\nc\r\n",
       "a\r\nb\r\n\r\nc\r\n"},
      {"text after the last break of a line read is a line of its own", "a\nb\r\n", "a\r\nb\r\n"},
      // The LF that starts the third line read pairs with the one that ended the first.
      {"the pairing goes on from one line read to the next", "x\n\r\r\n\n\ry\r\n",
       "x\r\n\r\ny\r\n"},
  };
  for (const Case& c : cases) {
    dir.Write("FORM11.FRM", c.written);
    EXPECT_TRUE(SplitEmbeddedLineBreaks(app, "FORM11.FRM")) << c.what;
    EXPECT_EQ(dir.Read("FORM11.FRM"), c.expected) << c.what;
  }
  EXPECT_TRUE(t.dialogs.Messages().empty());
}

// The work goes to a free name beside the form, which then takes the form's place.
TEST_F(LineBreaksTest, TheRewrittenFileReplacesTheForm) {
  dir.Write("FORM11.FRM", "a\n\rb\r\n");
  dir.Write("FORM110.FRM", "taken");
  ASSERT_TRUE(SplitEmbeddedLineBreaks(app, "FORM11.FRM"));
  EXPECT_EQ(dir.Read("FORM11.FRM"), "a\r\nb\r\n");
  EXPECT_EQ(dir.Read("FORM110.FRM"), "taken");
  const FileResult<std::vector<DirectoryEntry>> entries = t.files.ListDirectory(dir.Path());
  ASSERT_TRUE(entries.ok());
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : entries.value)
    names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"FORM11.FRM", "FORM110.FRM"}));
}

TEST_F(LineBreaksTest, AMissingFormIsReported) {
  EXPECT_FALSE(SplitEmbeddedLineBreaks(app, "FORM11.FRM"));
  ASSERT_EQ(t.dialogs.Messages().size(), 1u);
  EXPECT_EQ(t.dialogs.Messages()[0].text,
            "File not found\n\r\n\rUnable to Open the Form File " + dir.Path() +
                "FORM11.FRM in order to perform postprocessing scan.");
  EXPECT_EQ(t.dialogs.Messages()[0].icon, Icon::Information);
}

}  // namespace
}  // namespace quorva
