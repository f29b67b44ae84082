// The user's environment as the settings need it: the default printer and where the settings
// file is kept.
#pragma once

#include <string>

namespace quorva {

class Profile {
 public:
  virtual ~Profile() = default;
  // The default printer as "name on port"; empty when there is no default printer.
  virtual std::string DefaultPrinterDescription() = 0;
  // The native directory of the settings file, ending with "/"; empty when it cannot be
  // determined.
  virtual std::string SettingsDirectory() = 0;
};

}  // namespace quorva
