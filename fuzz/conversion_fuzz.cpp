// The whole conversion of an arbitrary form with every offered control selected.
#include "pipeline/execute_conversion.h"
#include "conversion/picking.h"
#include "fuzz_support.h"

using namespace quorva;

namespace {
class AllControls : public PickingDialogs {
 public:
  explicit AllControls(Application& app) : app_(app) {}
  std::optional<ChosenProject> ChooseProject() override {
    return ChosenProject{fuzz::WorkDirectory() + "FUZZ.MAK", "FUZZ.MAK"};
  }
  std::string ChooseForm(const std::vector<std::string>& lines) override {
    return lines.empty() ? std::string() : lines.front();
  }
  void ChooseControls(SelectionLists& lists) override {
    while (!lists.available.empty()) {
      lists.availableCurrent = 0;
      AddToSelection(app_.platform.dialogs, lists);
    }
    AcceptSelection(app_, lists);
  }

 private:
  Application& app_;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearWorkDirectory();
  fuzz::WriteWorkFile("FUZZ.MAK", "FORM1.FRM\r\n");
  fuzz::WriteWorkFile("FORM1.FRM", std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::FuzzApp f;
  AllControls picking(f.app);
  SelectionLists lists;
  try {
    if (PickProject(f.app, picking, lists) && PickForm(f.app, picking, lists) &&
        PickControls(f.app, picking, lists)) {
      ExecuteConversion(f.app);
    }
    DeleteTempFiles(f.app);
  } catch (const ProgramEnd&) {
  }
  return 0;
}
