// quorva-convert's --preview: the preview of the conversion just executed, drawn by the
// drawing library, which is loaded only here so that a conversion without a preview loads
// no Qt at all.
#pragma once

#include <ostream>
#include <string>

#include "conversion/application.h"

namespace quorva::previewqt {

// False when a file is at path and is not a PNG picture: someone's own file, which the preview
// never writes over.
bool IsReplaceablePreviewTarget(const std::string& path);

// Draws the preview and writes it to path as one PNG (controls, code and difference side by
// side), then prints "pixel difference: N.NN%" on err. false, after a message on err, when
// the code could not be interpreted (the message names the line), the drawing library cannot
// be loaded, or the file cannot be written. A file at path that is not a PNG picture is
// never replaced.
bool WriteConversionPreview(Application& app, const std::string& path, std::ostream& err);

// For a run that creates the new project: makes the preview just before the new project is
// created (the program ends with it), and lets the new project stop when the preview fails.
void PreviewBeforeNewProject(Application& app, const std::string& path, std::ostream& err);

}  // namespace quorva::previewqt
