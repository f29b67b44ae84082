#include "formfile/containers.h"

#include "basic/text.h"
#include "formfile/form_open.h"
#include "formfile/property_line.h"

namespace quorva {

std::vector<std::string> ScanContainers(Platform& platform, const std::string& formPath) {
  std::vector<std::string> containers;
  if (formPath.empty())
    return containers;
  LineReader form = OpenFormFileOrEnd(platform, formPath);
  std::string openBlock;  // the last Begin line seen, while no End has closed it
  std::string openIndex;
  std::string line;
  while (form.ReadLine(line)) {
    const std::string trimmed = Trim(line);
    const std::string upper = UCase(trimmed);
    if (Left(upper, 5) == "BEGIN" && Left(upper, 10) != "BEGIN FORM") {
      if (!openBlock.empty()) {
        std::string entry = Trim(Mid(openBlock, 6));
        if (!openIndex.empty())
          entry += "(" + openIndex + ")";
        containers.push_back(std::move(entry));
      }
      openBlock = trimmed;
      openIndex.clear();
    } else if (Left(upper, 5) == "INDEX" && !openBlock.empty()) {
      openIndex = ReadPropertyValue(trimmed);
    } else if (Left(upper, 3) == "END") {
      openBlock.clear();
      openIndex.clear();
    }
  }
  for (std::string& entry : containers)
    entry = Trim(entry);
  SortByCharacterCodes(containers);
  return containers;
}

}  // namespace quorva
