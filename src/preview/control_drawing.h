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
// an empty caption: there is no record to show. Returns, for each of scene.controls, the
// pixels it covers in its surface: its box as designed and as drawn, its pen, its 3D frame.
std::vector<PixelRect> DrawControls(const Scene& scene, const std::vector<PixelCanvas*>& layers,
                                    const ControlDrawingOptions& options);

// Whether the options or the control's Tag give it a 3D frame.
bool HasThreeDFrame(const SceneControl& control, const ControlDrawingOptions& options);

// The smallest rectangle holding both.
PixelRect Union(const PixelRect& a, const PixelRect& b);

// A caption as a form file writes it ("Say ""hi""") without its quotes.
std::string CaptionText(std::string_view literal);

}  // namespace quorva::preview
