// The two passes over the new form's code that rewrite its caption references.
#pragma once

#include <set>
#include <string>

#include "conversion/application.h"
#include "platform/files.h"
#include "rewrite/copied_lines.h"

namespace quorva {

// The header lines, as read, of the routines in which an assignment to di$ was written.
using DiRoutines = std::set<std::string>;

// Writes the code lines of input to output with the caption references of the labels in
// convertedLabelNames rewritten, empties that list, and records in routines the routines
// that now assign to di$. Only the lines copied tells of are rewritten (all when it is null;
// lines are numbered by their position in input). Closes output. On failure the message has
// been shown.
bool ReplaceCaptionReferences(Application& app, LineReader& input, OutputFile& output,
                              DiRoutines& routines, const CopiedLines* copied = nullptr);

// Writes the code lines of input to output with Tab + "Dim di$" after the header of each
// copied routine in routines, then empties routines. copied (when given) is kept up to date
// with the lines added. Closes output. On failure the message has been shown.
// continuesLines: a line that ends in " _" continues the header on the next line.
bool AddDimDi(Dialogs& dialogs, LineReader& input, OutputFile& output, DiRoutines& routines,
              CopiedLines* copied = nullptr, bool continuesLines = false);

// The same as AddDimDi for a text in memory whose lines from the byte offset codeStart on
// are the code lines, each ending in CR LF and holding no other CR or LF, the first of them
// line firstCodeLine: Tab + "Dim di$" + CR LF is inserted into the text after the header of
// each copied routine in routines, in place. False, with the text and routines untouched, when
// a line of the code is not so ended (AddDimDi then reads it as its own lines).
bool AddDimDiInPlace(std::string& text, std::size_t codeStart, std::size_t firstCodeLine,
                     DiRoutines& routines, CopiedLines* copied = nullptr,
                     bool continuesLines = false);

}  // namespace quorva
