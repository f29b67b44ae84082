// Running a helper program and taking what it writes, without a shell.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Runs program (looked up on PATH unless it holds a "/") with the arguments, its input and
// error output going nowhere, and returns its standard output; nullopt when it cannot be
// started, exits with a status other than 0, or is still running after timeout. The program
// leads a process group of its own, which is killed whole at the time-out (with whatever it
// started) and by the interrupt handling; timedOut, when given, tells whether that happened.
std::optional<std::string> RunProgramOutput(const std::string& program,
                                            const std::vector<std::string>& arguments,
                                            std::chrono::milliseconds timeout,
                                            bool* timedOut = nullptr);

}  // namespace quorva
