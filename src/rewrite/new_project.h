// The new project after a conversion.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/application.h"
#include "rewrite/converted_form.h"

namespace quorva {

// Creates the new project file, the new form with its caption references rewritten, the API
// declarations module, and starts Visual Basic with the new project. When the conversion
// stopped at the string-space limit and the rest is to be converted now, the controls left are
// converted first, pass after pass, on the new form. False when it stops early; when it gets
// through, the program ends (ProgramEnd with done set).
bool CreateNewFormAndProject(Application& app);

// Writes the new form of the conversion from the chosen form (projectDir + formFile) under a
// free name, normalises its line breaks and rewrites its caption references. sourceOrigins,
// when given, tells which lines of the chosen form are the user's own (the chosen form being
// a new form itself). Nothing after a failure that leaves the run going (it has been told);
// a failure of the normalising pass ends the program.
std::optional<NewForm> MakeNewForm(Application& app, const CopiedLines* sourceOrigins = nullptr);

// The rest of the new project once its forms are made: a copy of the project file (or, for a
// form without a project, a project file named after its new form) that lists quorvapi.bas
// and each new form in place of its chosen form, the API module, Visual Basic started, the
// messages, and the end of the program. False only when the project file cannot be made.
// done tells the front end whether all the work asked for was done.
bool FinishNewProject(Application& app, std::vector<ConvertedForm>& forms, bool done = true);

}  // namespace quorva
