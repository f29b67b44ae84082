// The per-user configuration directory of Quorva, from the environment.
#pragma once

#include <string>

namespace quorva {

// $XDG_CONFIG_HOME/quorva/ (when that variable holds an absolute path), else
// $HOME/.config/quorva/, created when missing. Ends with "/"; empty when neither variable
// gives a directory or it cannot be created.
std::string UserConfigDirectory();

}  // namespace quorva
