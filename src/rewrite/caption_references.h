// Rewriting the new form's code so that references to the captions of removed labels call
// their caption functions.
#pragma once

#include <string>

#include "conversion/application.h"
#include "rewrite/copied_lines.h"

namespace quorva {

// Rewrites the code section of the new form at newFormPath (the description block is copied
// unchanged) and adds "Dim di$" where an assignment to di$ was written. Given copied, only the
// lines copied from the chosen form are rewritten, and copied follows the lines added. On
// failure the message has been shown.
bool RewriteCaptionReferences(Application& app, const std::string& newFormPath,
                              CopiedLines* copied = nullptr);

// The same passes over the new form's text in memory (newFormPath names it in the messages),
// which becomes the rewritten text. On failure the text is left undefined (its lines were
// handed to the passes) and copied as it was.
bool RewriteCaptionReferencesIn(Application& app, std::string& text, const std::string& newFormPath,
                                CopiedLines* copied);

}  // namespace quorva
