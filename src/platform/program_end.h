// The orderly end of the program, as an event rather than a call to exit.
#pragma once

namespace quorva {

// Thrown by ExitProgram once the settings are saved and the temporary files deleted; the
// event loop of quorva and the main of quorva-convert catch it. Library code never exits.
struct ProgramEnd {
  bool done = false;  // the work was finished; false when a failure ended the program
};

// The end of the program as the application defines it (save settings, delete temporary
// files, then throw ProgramEnd). Lower layers reach it through the platform.
class ProgramExit {
 public:
  virtual ~ProgramExit() = default;
  [[noreturn]] virtual void ExitProgram() = 0;
};

// Runs the application's ExitProgram; should an implementation return, the program ends
// all the same.
[[noreturn]] inline void EndProgram(ProgramExit& programExit) {
  programExit.ExitProgram();
  throw ProgramEnd{};
}

// Ends the program with nothing to save: throws ProgramEnd.
class PlainProgramExit : public ProgramExit {
 public:
  [[noreturn]] void ExitProgram() override { throw ProgramEnd{}; }
};

}  // namespace quorva
