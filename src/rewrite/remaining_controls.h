// The controls the string-space limit left over, converted in the same run on the new form.
#pragma once

#include "conversion/application.h"
#include "rewrite/converted_form.h"

namespace quorva {

// Converts the conversion's leftOverControls, pass after pass, as the string-space message
// asks the user to do in another run: each pass takes the last new form as its chosen form,
// converts what is left of them, and writes the next new form from it, which takes the last
// one's place (the last one is removed once the next exists). form is the first new form on
// entry and the last on return, under the first one's name, with the controls of every pass.
// False after a message when a pass fails; the last new form made then stays.
bool ConvertRemainingControls(Application& app, ConvertedForm& form);

}  // namespace quorva
