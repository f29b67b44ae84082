// Reading an arbitrary project file, as a .MAK and as a .vbp, and resolving each of its entries.
#include "basic/text.h"
#include "formfile/project_entries.h"
#include "formfile/project_file.h"
#include "fuzz_support.h"

using namespace quorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::FuzzApp f;
  const std::string path = f.AddWorkFile("FUZZ.MAK", bytes);
  std::vector<std::string> forms;
  try {
    if (!ReadProjectFile(f.platform, f.app.project, forms, path, "FUZZ.MAK"))
      return 0;
    for (const std::string& line : SplitLines(bytes)) {
      const std::string entry(Trim(line));
      if (entry.empty())
        continue;
      ResolveEntrySource(f.platform, entry, ClassifyEntry(entry), f.app.project,
                         EntryPurpose::BackupCopy);
    }
  } catch (const ProgramEnd&) {
  }
  // The same bytes as a Visual Basic 4 to 6 project: its Form= members resolved.
  fuzz::FuzzApp v;
  const std::string vbp = v.AddWorkFile("FUZZ.vbp", bytes);
  std::vector<std::string> members;
  try {
    if (!ReadProjectFile(v.platform, v.app.project, members, vbp, "FUZZ.vbp"))
      return 0;
    for (const std::string& member : members) {
      ResolveEntrySource(v.platform, member, ClassifyEntry(member), v.app.project,
                         EntryPurpose::BackupCopy);
    }
  } catch (const ProgramEnd&) {
  }
  return 0;
}
