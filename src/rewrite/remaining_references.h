// The lines of a new project that still name a control the conversion removed: the rewriting
// could not turn them into caption function calls, so the user must re-work them.
#pragma once

#include <string>
#include <vector>

#include "conversion/application.h"
#include "platform/dialogs.h"
#include "rewrite/converted_form.h"
#include "rewrite/copied_lines.h"

namespace quorva {

// Each line of code (outside strings and comments) that names a converted control no longer
// on the new form, as "FILE:LINE: text": the file relative to the project directory (its full
// path when it lies elsewhere), the 1-based line number and the line without its leading and
// trailing blanks and Tabs. The new form comes first: its lines copied from the chosen form
// (all of its code when copied is null) that name the control unqualified or through Me or the
// form's name. Then the other forms and modules the new project file at newProjectPath lists
// (none when the path is empty), where only a reference through the form's name reaches the
// control. Files that cannot be read, the chosen form and the API declarations module are
// passed over.
std::vector<std::string> FindRemainingReferences(Application& app, const std::string& newFormPath,
                                                 const CopiedLines* copied,
                                                 const std::string& newProjectPath);

// The same for a form converted in a run of its own (the conversion state then names another
// form): its controls, its form's name and its new form are those of form.
std::vector<std::string> FindRemainingReferences(Application& app, const ConvertedForm& form,
                                                 const std::string& newProjectPath);

// The one message that tells of the lines found: their number and the first twenty; empty
// when there are none.
std::string RemainingReferencesMessage(const std::vector<std::string>& references);

// Shows RemainingReferencesMessage when there is any line to tell of.
void ShowRemainingReferences(Dialogs& dialogs, const std::vector<std::string>& references);

}  // namespace quorva
