#include "codegen/reposition_code.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_platform.h"

namespace quorva {
namespace {

struct RepositionCodeTest : ::testing::Test {
  void Generate(std::string source, std::string field, std::string function,
                bool dataBound = true) {
    GenerateRepositionCode(app,
                           {std::move(source), std::move(field), dataBound, std::move(function)});
  }

  testing::TestPlatform t;
  NoMainWindow w;
  Application app{t.platform, w};
  ConversionState& state = app.conversion;
};

const std::string kLastNameBlock =
    "'Data1 Reposition code for LastName field.\n\r"
    "\tNullTest = Data1.Recordset!LastName 'put LastName value into variant to test for Null\n\r"
    "\tIf Not IsNull(NullTest) Then 'if NOT Null...\n\r"
    "\t\tTemp$ = Data1.Recordset!LastName\n\r"
    "\tElse\n\r"
    "\t\tTemp$ = \"\"\n\r"
    "\tEnd If\n\r"
    "\n\r"
    "\tTemp$ = qVLabel1_Caption(Temp$) 'put LastName value in graphical caption\n\r"
    "\n\r\n\r\n\r";

TEST_F(RepositionCodeTest, SingleDataControl) {
  Generate("Data1", "LastName", "qVLabel1_Caption");
  EXPECT_EQ(state.repositionCode, kLastNameBlock);
  EXPECT_EQ(state.repositionCalls, "\tCall Data1_Reposition\n\r");
  EXPECT_EQ(state.dataControlList, "Data1,");
  EXPECT_EQ(state.dataControlCount, 1);
}

TEST_F(RepositionCodeTest, LabelsOfOneDataControlShareItsEntryAndCall) {
  Generate("Data1", "LastName", "qVLabel1_Caption");
  Generate("Data1", "FirstName", "qVLabel10_Caption1");
  EXPECT_EQ(state.repositionCode,
            kLastNameBlock +
                "'Data1 Reposition code for FirstName field.\n\r"
                "\tNullTest = Data1.Recordset!FirstName 'put FirstName value into variant to "
                "test for Null\n\r"
                "\tIf Not IsNull(NullTest) Then 'if NOT Null...\n\r"
                "\t\tTemp$ = Data1.Recordset!FirstName\n\r"
                "\tElse\n\r"
                "\t\tTemp$ = \"\"\n\r"
                "\tEnd If\n\r"
                "\n\r"
                "\tTemp$ = qVLabel10_Caption1(Temp$) 'put FirstName value in graphical caption\n\r"
                "\n\r\n\r\n\r");
  EXPECT_EQ(state.repositionCalls, "\tCall Data1_Reposition\n\r");
  EXPECT_EQ(state.dataControlList, "Data1,");
  EXPECT_EQ(state.dataControlCount, 1);
}

TEST_F(RepositionCodeTest, ArrayElementRunsForItsIndexOnly) {
  Generate("Data1(2)", "Title", "qVLabel2_Caption");
  EXPECT_EQ(state.repositionCode,
            "'Data1 Reposition code for Title field.\n\r"
            "\tIf Index =  2 Then\n\r"
            "\t\tNullTest = Data1(Index).Recordset!Title 'put Title value into variant to test "
            "for Null\n\r"
            "\t\tIf Not IsNull(NullTest) Then 'if NOT Null...\n\r"
            "\t\t\tTemp$ = Data1(Index).Recordset!Title\n\r"
            "\t\tElse\n\r"
            "\t\t\tTemp$ = \"\"\n\r"
            "\t\tEnd If\n\r"
            "\n\r"
            "\t\tTemp$ = qVLabel2_Caption(Temp$) 'put Title value in graphical caption\n\r"
            "\tEnd If\n\r"
            "\n\r\n\r");
  EXPECT_EQ(state.repositionCalls, "\tCall Data1_Reposition(2)\n\r");
  EXPECT_EQ(state.dataControlList, "Data1+,");
  EXPECT_EQ(state.dataControlCount, 1);
}

TEST_F(RepositionCodeTest, EachElementGetsItsOwnCall) {
  Generate("Data1(10)", "Title", "qVLabel1_Caption");
  Generate("Data1(1)", "Title", "qVLabel2_Caption");
  Generate("Data1(10)", "Author", "qVLabel3_Caption");
  EXPECT_EQ(state.repositionCalls,
            "\tCall Data1_Reposition(10)\n\r"
            "\tCall Data1_Reposition(1)\n\r");
  EXPECT_EQ(state.dataControlList, "Data1+,");
  EXPECT_EQ(state.dataControlCount, 1);
}

// The single control's call is the start of the element's call, so calls compare as lines.
TEST_F(RepositionCodeTest, ControlAndArrayOfTheSameNameAreTwoEntries) {
  Generate("Data1(1)", "Title", "qVLabel1_Caption");
  Generate("Data1", "Title", "qVLabel2_Caption");
  EXPECT_EQ(state.repositionCalls,
            "\tCall Data1_Reposition(1)\n\r"
            "\tCall Data1_Reposition\n\r");
  EXPECT_EQ(state.dataControlList, "Data1+,Data1,");
  EXPECT_EQ(state.dataControlCount, 2);
}

TEST_F(RepositionCodeTest, ListEntriesCompareTrimmedIgnoringCase) {
  const struct {
    std::string list;
    std::string expected;
    int expectedCount;
  } cases[] = {
      {"Data2, DATA1 ,", "Data2, DATA1 ,", 2},
      {"  Data2,Data3,  ", "Data2,Data3,Data1,", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    state.dataControlList = c.list;
    state.dataControlCount = 2;
    Generate("Data1", "Title", "qVLabel1_Caption");
    EXPECT_EQ(state.dataControlList, c.expected);
    EXPECT_EQ(state.dataControlCount, c.expectedCount);
  }
}

TEST_F(RepositionCodeTest, NothingWithoutSourceAndField) {
  const struct {
    std::string source;
    std::string field;
  } cases[] = {{"Data1", ""}, {"", "LastName"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source + "/" + c.field);
    Generate(c.source, c.field, "qVLabel1_Caption");
    EXPECT_EQ(state.repositionCode, "");
    EXPECT_EQ(state.repositionCalls, "");
    EXPECT_EQ(state.dataControlList, "");
    EXPECT_EQ(state.dataControlCount, 0);
  }
}

TEST_F(RepositionCodeTest, LabelNotDataBoundGetsTheBlockOnly) {
  Generate("Data1", "LastName", "qVLabel1_Caption", false);
  EXPECT_EQ(state.repositionCode, kLastNameBlock);
  EXPECT_EQ(state.repositionCalls, "");
  EXPECT_EQ(state.dataControlList, "");
  EXPECT_EQ(state.dataControlCount, 0);
}

}  // namespace
}  // namespace quorva
