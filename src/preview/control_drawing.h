// The chosen controls as Visual Basic draws them: labels, lines and shapes from their
// property lines, with the 3D frames the conversion was asked to add.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "preview/canvas.h"
#include "preview/scene.h"

namespace quorva::preview {

struct ControlDrawingOptions {
  // Captions set at run time, by label name without picture box (Label1(3)).
  std::map<std::string, std::string> captions;
  bool threeDAllLabels = false;  // the options that add 3D frames to every label
  bool threeDAllRects = true;    // and to every rectangle and square
};

// Draws the scene's chosen controls, back to front, each on the canvas of its surface
// (layers[i] for scene.surfaces[i]; a null canvas is skipped). A data-bound label shows
// an empty caption: there is no record to show.
void DrawControls(const Scene& scene, const std::vector<PixelCanvas*>& layers,
                  const ControlDrawingOptions& options);

// A caption as a form file writes it ("Say ""hi""") without its quotes.
std::string CaptionText(std::string_view literal);

}  // namespace quorva::preview
