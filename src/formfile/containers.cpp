#include "formfile/containers.h"

#include "basic/text.h"
#include "formfile/form_open.h"
#include "formfile/property_line.h"

namespace quorva {

std::vector<std::string> ScanContainers(Platform& platform, const std::string& formPath) {
  std::vector<std::string> containers;
  if (formPath.empty())
    return containers;
  const LineReader form = OpenFormFileOrEnd(platform, formPath);
  std::string openBlock;  // the last Begin line seen, while no End has closed it
  std::string openIndex;
  for (const std::string_view line : form.LineViews()) {
    // Only a line beginning with B, I or E (any case) can be one of the three: most lines of
    // the code section are passed over at their first character.
    const std::string_view text = LTrimView(line);
    if (text.empty())
      continue;
    if (const char first = UpperChar(text.front()); first != 'B' && first != 'I' && first != 'E')
      continue;
    const std::string_view trimmed = TrimView(text);
    if (StartsWithIgnoreCase(trimmed, "BEGIN") && !StartsWithIgnoreCase(trimmed, "BEGIN FORM")) {
      if (!openBlock.empty()) {
        std::string entry = Trim(Mid(openBlock, 6));
        if (!openIndex.empty())
          entry += "(" + openIndex + ")";
        containers.push_back(std::move(entry));
      }
      openBlock = trimmed;
      openIndex.clear();
    } else if (StartsWithIgnoreCase(trimmed, "INDEX") && !openBlock.empty()) {
      openIndex = ReadPropertyValue(trimmed);
    } else if (StartsWithIgnoreCase(trimmed, "END")) {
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
