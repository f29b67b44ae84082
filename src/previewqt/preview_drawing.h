// What the preview's drawing library gives a program that loads it only when a preview is
// asked for: canvases, and writing the preview as a PNG. Plain C++, no Qt.
#pragma once

#include <string>

#include "preview/canvas.h"
#include "preview/preview.h"

namespace quorva::previewqt {

class PreviewDrawing {
 public:
  virtual ~PreviewDrawing() = default;
  virtual preview::CanvasFactory& Canvases() = 0;
  // Writes the preview sheet (the three pictures side by side, labelled) as a PNG file,
  // replacing any file of that name; false when it cannot be written.
  virtual bool WritePng(const preview::PreviewPictures& pictures, const std::string& path) = 0;
};

}  // namespace quorva::previewqt

// The library's entry: a new drawing (the caller deletes it), or null when the drawing cannot
// start.
extern "C" quorva::previewqt::PreviewDrawing* quorva_open_preview_drawing();
