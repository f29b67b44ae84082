// The preview of the application's current conversion, for the window and the batch front
// end: the form and the controls chosen, and the code the conversion generated.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/application.h"
#include "preview/preview.h"

namespace quorva::preview {

// A caption set through a converted label's caption function after painting.
struct CaptionChange {
  std::string label;  // the label's name without picture box (Label1, Label1(3))
  std::string caption;
};

struct ConversionPreview {
  std::optional<PreviewPictures> pictures;
  std::string error;       // when there is no picture: why (the code's line, or a missing file)
  bool codeFault = false;  // the error is the generated code's: it could not be interpreted
};

// The texts the conversion's code is made of, as the new form would hold them: the API
// declarations, the generated code (with the support routines the form already had), the
// caption functions, the 3D routine, the Reposition procedures and a Form_Paint calling the
// paint and 3D routines. Reads the conversion's temporary files through the platform.
// Throws InputError for a form that cannot be read or a change of a label that was not
// converted.
PreviewInput ConversionPreviewInput(Application& app, const std::vector<CaptionChange>& changes);

// Draws the preview of the conversion just executed. Nothing is shown to the user.
ConversionPreview PreviewConversion(Application& app, CanvasFactory& canvases,
                                    const std::vector<CaptionChange>& changes = {});

}  // namespace quorva::preview
