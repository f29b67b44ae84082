// The whole conversion of an arbitrary form with every offered control selected.
#include "basic/text.h"
#include "conversion/picking.h"
#include "fuzz_support.h"
#include "pipeline/execute_conversion.h"

using namespace quorva;

namespace {
class AllControls : public PickingDialogs {
 public:
  explicit AllControls(Application& app) : app_(app) {}
  std::optional<ChosenProject> ChooseProject() override {
    return ChosenProject{fuzz::kWorkDirectory + "FUZZ.MAK", "FUZZ.MAK"};
  }
  std::string ChooseForm(const std::vector<std::string>& lines) override {
    return lines.empty() ? std::string() : lines.front();
  }
  // Every offered control, chosen in one move as quorva-convert chooses them all.
  void ChooseControls(SelectionLists& lists) override {
    AddAllToSelection(app_.platform.dialogs, lists);
    AcceptSelection(app_, lists);
  }

 private:
  Application& app_;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzApp f;
  f.AddWorkFile("FUZZ.MAK", "FORM1.FRM\r\n");
  f.AddWorkFile("FORM1.FRM", fuzz::Bytes(data, size));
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
