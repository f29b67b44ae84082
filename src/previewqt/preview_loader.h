// quorva-convert's --preview and --preview-report: the preview of the conversion just
// executed, drawn by the drawing library, which is loaded only here so that a conversion
// without a preview loads no Qt at all.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "conversion/application.h"

namespace quorva::previewqt {

// What the preview is written to; either or both.
struct PreviewFiles {
  std::optional<std::string> sheet;   // the three pictures side by side, as one PNG
  std::optional<std::string> report;  // the figure of every control, tab-separated
};

// False when a file is at the path and is not what the preview writes there (a PNG picture,
// or a report of the figures): someone's own file, which the preview never writes over. Asked
// before the run changes anything.
bool IsReplaceablePreviewTarget(const std::string& path);
bool IsReplaceablePreviewReport(const std::string& path);

// Draws the preview and writes the files asked for, then prints "pixel difference: N.NN%"
// on err, followed by a line for each of the worst controls (every one above 1%, at least
// the worst three). false, after a message on err, when the code could not be interpreted
// (the message names the line), the form cannot be drawn, the drawing library cannot be
// loaded, or a file cannot be written. A file at the sheet's path that is not a PNG
// picture, or at the report's path that is not such a report, is never replaced.
bool WriteConversionPreview(Application& app, const PreviewFiles& files, std::ostream& err);

// For a run that creates the new project: makes the preview just before the new project is
// created (the program ends with it), and lets the new project stop when the preview fails.
void PreviewBeforeNewProject(Application& app, const PreviewFiles& files, std::ostream& err);

}  // namespace quorva::previewqt
