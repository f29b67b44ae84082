// Reading an arbitrary settings file, as a record and through the loader.
#include "fuzz_support.h"
#include "settings/settings_file.h"

using namespace quorva;

namespace {
class WorkProfile : public Profile {
 public:
  std::string DefaultPrinterDescription() override { return "PDF on FILE:"; }
  std::string SettingsDirectory() override { return fuzz::kWorkDirectory; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  if (const std::optional<Settings> settings = ParseSettingsRecord(bytes)) {
    // What was read writes back as a record that reads again.
    if (!ParseSettingsRecord(FormatSettingsRecord(*settings)))
      __builtin_trap();
  }
  fuzz::FuzzApp f;
  f.AddWorkFile("Quorva.Dat", bytes);
  WorkProfile profile;
  try {
    LoadSettings(f.app, profile);
  } catch (const ProgramEnd&) {
  }
  return 0;
}
