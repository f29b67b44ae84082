// Rewriting the new form's code so that references to the captions of removed labels call
// their caption functions.
#pragma once

#include <string>

#include "conversion/application.h"

namespace quorva {

// Rewrites the code section of the new form at newFormPath (the description block is copied
// unchanged) and adds "Dim di$" where an assignment to di$ was written. On failure the message
// has been shown.
bool RewriteCaptionReferences(Application& app, const std::string& newFormPath);

}  // namespace quorva
