// Reading an arbitrary settings file, as a record and through the loader.
#include "fuzz_support.h"
#include "settings/settings_file.h"

using namespace quorva;

namespace {
class WorkProfile : public Profile {
 public:
  std::string DefaultPrinterDescription() override { return "PDF on FILE:"; }
  std::string SettingsDirectory() override { return fuzz::WorkDirectory(); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const std::optional<Settings> settings = ParseSettingsRecord(bytes)) {
    // What was read writes back as a record that reads again.
    if (!ParseSettingsRecord(FormatSettingsRecord(*settings))) __builtin_trap();
  }
  fuzz::ClearWorkDirectory();
  fuzz::WriteWorkFile("Quorva.Dat", bytes);
  fuzz::FuzzApp f;
  WorkProfile profile;
  try {
    LoadSettings(f.app, profile);
  } catch (const ProgramEnd&) {
  }
  return 0;
}
