// The new form: a copy of the chosen form without the converted controls, with the generated
// code and its calls from Form_Paint and the data controls' Reposition procedures.
#pragma once

#include <memory>
#include <string>

#include "conversion/application.h"
#include "rewrite/copied_lines.h"

namespace quorva {

// Writes the new form at newFormPath (projectDir + a free name) from the chosen form file and
// the conversion's products; copied, when given, receives which lines of the normalised new
// form come from the chosen form, and of those, when sourceOrigins tells which lines of the
// chosen form are the user's own, only the user's own. On failure the message has been shown;
// the new file may be incomplete.
// With normalised, the file is written with its line breaks normalised already
// (SplitEmbeddedLineBreaks would change nothing).
bool WriteNewFormFile(Application& app, const std::string& newFormPath,
                      CopiedLines* copied = nullptr, const CopiedLines* sourceOrigins = nullptr,
                      bool normalised = false);

// WriteNewFormFile into output (a file, or a text in memory), which it closes.
bool WriteNewForm(Application& app, std::unique_ptr<OutputFile> output, CopiedLines* copied,
                  const CopiedLines* sourceOrigins, bool normalised);

// Rewrites the new form (a bare name in projectDir) so that every line break embedded in a
// line becomes a line end of its own. On failure the message has been shown.
bool SplitEmbeddedLineBreaks(Application& app, const std::string& newFormName);

}  // namespace quorva
