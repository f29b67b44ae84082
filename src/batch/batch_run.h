// quorva-convert: the steps of the main window, run from the command line with no window.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/unfinished_files.h"

namespace quorva {

// Runs quorva-convert with the arguments after the program name; returns the exit status
// (0 done, 1 ended by a fatal error or standard output could not be written, 2 usage error).
// The files the run makes are marked unfinished in the table given, until they are done.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             UnfinishedFiles* unfinished = nullptr);

}  // namespace quorva
