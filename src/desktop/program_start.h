// Starting programs that run on independently of Quorva.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// The full path of a program found in the directories of a PATH value; empty when absent.
std::string FindOnPath(std::string_view program, std::string_view pathVariable);

// The command line that starts a program: a DOS program (ending in ".EXE", any case) through
// `wine start /max`, anything else as itself. Empty when the program is not a file or it
// needs wine and wine is not on the PATH given.
std::vector<std::string> ProgramCommand(const std::string& nativePath,
                                        const std::vector<std::string>& arguments,
                                        std::string_view pathVariable);

// Runs a command (its first element a full path) detached from this process, so that it
// outlives Quorva and leaves no zombie; false when it could not be executed.
bool StartDetached(const std::vector<std::string>& command);

}  // namespace quorva
