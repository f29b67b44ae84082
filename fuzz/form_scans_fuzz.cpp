// The form file scans on arbitrary bytes: none may crash, hang or read out of bounds.
#include "conversion/inventory.h"
#include "formfile/containers.h"
#include "formfile/control_block.h"
#include "formfile/existing_routines.h"
#include "formfile/form_properties.h"
#include "formfile/picture_box_properties.h"
#include "formfile/text_form.h"
#include "fuzz_support.h"

using namespace quorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearWorkDirectory();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::WriteWorkFile("FORM1.FRM", bytes);
  fuzz::FuzzApp f;
  try {
    IsTextForm(f.platform, fuzz::WorkDirectory(), "FORM1.FRM");
    const FormProperties form = ReadFormProperties(f.platform, path);
    ScanExistingRoutines(f.platform, path);
    f.app.conversion.formPrefix = form.formPrefix;
    f.app.conversion.containers = ScanContainers(f.platform, path);
    for (const std::string& container : f.app.conversion.containers) {
      const auto blank = container.find(' ');
      LoadPictureBoxProperties(
          f.platform, path, blank == std::string::npos ? container : container.substr(blank + 1));
    }
    LineReader reader(SplitLines(bytes));
    ControlIndexSuffix(ReadControlBlock(reader));
    reader.Rewind();
    ReadIndexAhead(reader);
    f.app.project.formFile = "FORM1.FRM";
    f.app.conversion.workFormFile = path;
    BuildInventory(f.app);
  } catch (const ProgramEnd&) {
  }
  return 0;
}
