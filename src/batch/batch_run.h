// quorva-convert: the steps of the main window, run from the command line with no window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quorva {

// Runs quorva-convert with the arguments after the program name; returns the exit status
// (0 done, 1 ended by a fatal error, 2 usage error).
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quorva
