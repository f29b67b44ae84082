// The two passes over the new form's code that rewrite its caption references.
#pragma once

#include <set>
#include <string>

#include "conversion/application.h"
#include "platform/files.h"

namespace quorva {

// The header lines, as read, of the routines in which an assignment to di$ was written.
using DiRoutines = std::set<std::string>;

// Writes the code lines of input to output with the caption references of the labels in
// convertedLabelNames rewritten, empties that list, and records in routines the routines
// that now assign to di$. Closes output. On failure the message has been shown.
bool ReplaceCaptionReferences(Application& app, LineReader& input, OutputFile& output,
                              DiRoutines& routines);

// Writes the code lines of input to output with Tab + "Dim di$" after the header of each
// routine in routines, then empties routines. Closes output. On failure the message has been
// shown.
bool AddDimDi(Dialogs& dialogs, LineReader& input, OutputFile& output, DiRoutines& routines);

}  // namespace quorva
