#include "versions/visual_basic_version.h"

#include "basic/text.h"
#include "versions/form_defaults.h"
#include "versions/generator_texts.h"
#include "versions/project_format.h"
#include "versions/visual_basic_start.h"

namespace quorva {

const VisualBasicVersion& VisualBasic3() {
  static const VisualBasicVersion version{"Visual Basic 3",
                                          "project",
                                          "VERSION 2.00",
                                          FormDialect::VisualBasic3,
                                          kVisualBasic3Defaults,
                                          kSixteenBitTexts,
                                          kMakProject,
                                          kVisualBasic3Start,
                                          false};
  return version;
}

const VisualBasicVersion& VisualBasic4() {
  static const VisualBasicVersion version{"Visual Basic 4",
                                          "Visual Basic 4 project",
                                          "VERSION 4.00",
                                          FormDialect::VisualBasic4To6,
                                          kVisualBasic6Defaults,
                                          kThirtyTwoBitTexts,
                                          kVbpProject,
                                          kVisualBasic4Start,
                                          true};
  return version;
}

const VisualBasicVersion& VisualBasic6() {
  static const VisualBasicVersion version{"Visual Basic 6",
                                          "Visual Basic 6 project",
                                          "VERSION 5.00",
                                          FormDialect::VisualBasic4To6,
                                          kVisualBasic6Defaults,
                                          kThirtyTwoBitTexts,
                                          kVbpProject,
                                          kVisualBasic6Start,
                                          true};
  return version;
}

const VisualBasicVersion* VersionOfFormLine(std::string_view firstLine) {
  const std::string line = UCase(Trim(firstLine));
  if (StartsWithIgnoreCase(line, "BEGIN"))
    return &VisualBasic3();
  for (const VisualBasicVersion* version : {&VisualBasic4(), &VisualBasic6()}) {
    if (line == version->formVersionLine)
      return version;
  }
  // Visual Basic 1 to 3 write VERSION 1.00 to 2.00; Quorva has always read them as one.
  if (StartsWithIgnoreCase(line, "VERSION ")) {
    const std::string number = Trim(line.substr(8));
    if (number.size() >= 2 && number[0] >= '1' && number[0] <= '3' && number[1] == '.')
      return &VisualBasic3();
  }
  return nullptr;
}

}  // namespace quorva
