// Where --save-code may write: never over the project it converts, nor over a name the
// conversion uses.
#pragma once

#include <optional>
#include <string>

#include "conversion/application.h"
#include "formfile/localise_form.h"

namespace quorva {

// The file of the project, as it stands and as it will stand once the chosen form is in the
// project directory (plan), that writing the code to savePath would replace: the project file,
// a file one of its lines names (existing or not), the .FRX beside a listed form (the binary
// companions beside a listed user control and its like), the window positions file beside a .vbp
// project, the chosen form where it lies and where it goes with its data file, quorvapi.bas, or a
// name the conversion gives its temporary files and backups in the project directory. Existing
// files are compared by identity (another spelling, letter case or a link counts too), others by
// directory and name. Nothing when savePath is none of them.
std::optional<std::string> ProjectFileAt(Application& app, const FormLocalisation& plan,
                                         const std::string& savePath);
// The same once the chosen form (formFile, when one is chosen) is in the project directory.
std::optional<std::string> ProjectFileAt(Application& app, const std::string& savePath);

}  // namespace quorva
