#include "previewqt/preview_window.h"

#include "preview/conversion_preview.h"
#include "previewqt/qt_canvas.h"
#include "previewqt/windows_1252.h"

namespace quorva::previewqt {

WindowPreview PreviewForWindow(Application& app) {
  QtCanvasFactory canvases;
  const preview::ConversionPreview result = preview::PreviewConversion(app, canvases);
  WindowPreview preview;
  if (!result.pictures) {
    preview.error = FromWindows1252(result.error);
    return preview;
  }
  preview.ok = true;
  preview.images = ToImages(*result.pictures);
  return preview;
}

}  // namespace quorva::previewqt
