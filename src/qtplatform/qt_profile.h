// The default printer and the settings directory, from Qt's printer information (CUPS) and
// the environment.
#pragma once

#include <string>
#include <string_view>

#include "platform/profile.h"

class QPrinterInfo;

namespace quorva {

// The description Quorva's own PDF printer has; it is the default printer when the system
// has none, so printing always works.
inline constexpr std::string_view kPdfPrinterDescription = "PDF on FILE:";

// "name on location" of a printer, "name on CUPS" when it has no location.
std::string DescribePrinter(const QPrinterInfo& printer);

class QtProfile : public Profile {
 public:
  // "name on location" of the system's default printer ("name on CUPS" when it has no
  // location), the first printer when none is the default, else the PDF printer.
  std::string DefaultPrinterDescription() override;
  std::string SettingsDirectory() override;
};

}  // namespace quorva
