// The preview for the main window's View > Preview: the three pictures of the current
// conversion, ready to show.
#pragma once

#include <QString>

#include "conversion/application.h"
#include "previewqt/preview_sheet.h"

namespace quorva::previewqt {

struct WindowPreview {
  bool ok = false;
  PreviewImages images;  // the controls, the code's drawing, the difference, and the share
  QString error;         // when !ok: why (the line of code that could not be interpreted)
};

// Draws the preview of the conversion the application has executed. Needs a running
// QGuiApplication (the window's).
WindowPreview PreviewForWindow(Application& app);

}  // namespace quorva::previewqt
