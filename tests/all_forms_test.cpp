// Every form of a project in one run: the progress it tells, a stop between two forms, and
// the summary the user is shown.
#include "rewrite/all_forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/picking.h"
#include "support/conversion_fixture.h"

namespace quorva {
namespace {

using testing::FormText;

std::string OneLabelForm(const std::string& form, const std::string& label) {
  return FormText({"VERSION 2.00", "Begin Form " + form + " ", "   Begin Label " + label + " ",
                   "      Caption         =   \"x\"", "      Height          =   255",
                   "      Left            =   120", "      Top             =   240",
                   "      Width           =   1200", "   End", "End"});
}

// Records what it is told; stops the run once stopAfter forms are done.
struct RecordingProgress : FormsProgress {
  std::size_t stopAfter = 100;
  std::vector<std::string> told;
  void Started(std::size_t number, std::size_t count, const std::string& entry) override {
    told.push_back("start " + std::to_string(number) + "/" + std::to_string(count) + " " + entry);
  }
  void Done(std::size_t number, std::size_t, const std::string& entry, std::size_t converted,
            bool failed) override {
    told.push_back("done " + std::to_string(number) + " " + entry + " " +
                   std::to_string(converted) + (failed ? " failed" : ""));
  }
  bool Cancelled() override { return told.size() / 2 >= stopAfter; }
  void Finished(const FormsSummary&) override { told.push_back("finished"); }
};

struct ThreeForms {
  ThreeForms() {
    f.dir.Write("P.MAK", "A.FRM\r\nB.FRM\r\nC.FRM\r\n");
    f.dir.Write("A.FRM", OneLabelForm("FormA", "Label1"));
    f.dir.Write("B.FRM", OneLabelForm("FormB", "Label2"));
    f.dir.Write("C.FRM", OneLabelForm("FormC", "Label3"));
    struct Picking : PickingDialogs {
      std::string path;
      std::optional<ChosenProject> ChooseProject() override { return ChosenProject{path, "P.MAK"}; }
      std::string ChooseForm(const std::vector<std::string>&) override { return {}; }
      void ChooseControls(SelectionLists&) override {}
    } picking;
    picking.path = f.dir.Path() + "P.MAK";
    SelectionLists lists;
    EXPECT_TRUE(PickProject(f.app, picking, lists));
  }
  testing::ConversionFixture f;
};

TEST(ConvertAllForms, AStopBetweenFormsMakesTheProjectOfTheFormsDone) {
  ThreeForms p;
  RecordingProgress progress;
  progress.stopAfter = 2;
  FormControlsChoice all;
  FormsSummary summary;
  EXPECT_THROW(ConvertAllForms(p.f.app, all, progress, summary), ProgramEnd);

  EXPECT_EQ(progress.told,
            (std::vector<std::string>{"start 1/3 A.FRM", "done 1 A.FRM 1", "start 2/3 B.FRM",
                                      "done 2 B.FRM 1", "finished"}));
  EXPECT_TRUE(summary.cancelled);
  EXPECT_EQ(FormsSummaryMessage(summary),
            "Converted:\n\r   A.FRM: 1 control converted\n\r   B.FRM: 1 control converted\n\r\n\r"
            "The run was stopped before the other forms.");
  const std::string project = testing::TempDir::ReadPath(p.f.dir.Path() + "P0.MAK");
  EXPECT_NE(project.find("A0.FRM\r\n"), std::string::npos);
  EXPECT_NE(project.find("B0.FRM\r\n"), std::string::npos);
  EXPECT_NE(project.find("\r\nC.FRM\r\n"), std::string::npos) << project;
  EXPECT_FALSE(std::filesystem::exists(p.f.dir.Path() + "C0.FRM"));
}

TEST(ConvertAllForms, TheSummaryNamesEveryFormAndWhatBecameOfIt) {
  FormsSummary summary;
  summary.converted = {"A.FRM: 3 controls converted"};
  summary.unchanged = {"B.FRM"};
  summary.failed = {"..\\X\\C.FRM"};
  EXPECT_EQ(FormsSummaryMessage(summary),
            "Converted:\n\r   A.FRM: 3 controls converted\n\r\n\r"
            "No control to convert, left as they are:\n\r   B.FRM\n\r\n\r"
            "Could not be converted, left as they are:\n\r   ..\\X\\C.FRM");
  EXPECT_EQ(FormsSummaryMessage(FormsSummary{}), "The project lists no form.");
}

}  // namespace
}  // namespace quorva
