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
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::FuzzApp f;
  const std::string path = f.AddWorkFile("FORM1.FRM", bytes);
  try {
    // The scans run on the stored file one after another, and only the results that later steps
    // take are kept. A ProgramEnd from one of them skips the rest and still ends the run normally.
    IsTextForm(f.platform, fuzz::kWorkDirectory, "FORM1.FRM");
    const FormProperties form = ReadFormProperties(f.platform, path);
    ScanExistingRoutines(f.platform, path);
    f.app.conversion.formPrefix = form.formPrefix;
    f.app.conversion.containers = ScanContainers(f.platform, path);
    for (const std::string& container : f.app.conversion.containers) {
      // An entry with a blank is cut after the first one, so "A B" passes on "B"; an entry without
      // a blank is passed whole.
      const auto blank = container.find(' ');
      LoadPictureBoxProperties(
          f.platform, path, blank == std::string::npos ? container : container.substr(blank + 1));
    }
    LineReader reader(SplitLines(bytes));
    ControlIndexSuffix(ReadControlBlock(reader));
    // Without the rewind, ReadIndexAhead would start where ReadControlBlock left the reader, not
    // at the first line.
    reader.Rewind();
    ReadIndexAhead(reader);
    f.app.project.formFile = "FORM1.FRM";
    f.app.conversion.workFormFile = path;
    BuildInventory(f.app);
  } catch (const ProgramEnd&) {
  }
  return 0;
}
