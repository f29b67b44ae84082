// The desktop program from its start to its end.
#pragma once

#include <QString>

namespace quorva {

// Where the program looks for things outside itself.
struct ProgramPlaces {
  QString examples;  // the bundled examples, where the first Open dialog starts
};

// Shows the splash, ends at once when another Quorva of the user runs (after asking it to show
// itself), loads and shows the main window and runs until the program ends. Needs the
// QApplication; returns the exit status.
int RunQuorva(const ProgramPlaces& places);

}  // namespace quorva
