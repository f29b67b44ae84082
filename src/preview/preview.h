// The preview: the chosen controls as Visual Basic draws them, the generated code as it
// runs, and how far the two pictures differ.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/lines.h"
#include "preview/canvas.h"
#include "preview/comparison.h"
#include "preview/control_figures.h"
#include "versions/visual_basic_version.h"

namespace quorva::preview {

// A text of Basic to run, with what it is called in messages ("the generated code").
struct CodeSource {
  std::string name;
  Lines lines;
};

struct PreviewInput {
  // The chosen form as Visual Basic 3 would have written it (a later version's form is read
  // through its Visual Basic 3 view), and the version whose form it is, for its defaults.
  Lines formLines;
  const VisualBasicVersion* version = &VisualBasic3();
  std::vector<std::string> selectedEntries;  // as the control inventory makes them
  double twipsPerPixel = 15;
  bool threeDAllLabels = false;
  bool threeDAllRects = true;
  bool optionExplicit = false;  // the form module requires declared variables

  std::vector<CodeSource> code;
  std::string paintProcedure = "Form_Paint";  // called first
  // Caption functions called after painting, with their new captions; the controls side
  // shows the same captions (by label name without picture box).
  std::vector<std::pair<std::string, std::string>> captionCalls;
  std::map<std::string, std::string> captions;
  // How the generator drew each label ("Print" or "DrawText"), by the name its entry gives
  // it (Picture1.Label1), for the figures of the controls.
  std::map<std::string, std::string> labelStyles;
};

struct PreviewPictures {
  PixelImage controls;  // the chosen controls as Visual Basic draws them
  PixelImage code;      // what the generated code draws
  Difference difference;
  std::vector<ControlFigure> figures;  // one per chosen control, back to front
};

// An input the preview cannot draw (form lines without a form block, a caption change of a
// label that was not converted): the fault is not the generated code's.
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Draws both pictures and compares them, the whole form and each control. Throws CodeError
// (basic_parser.h) when the code cannot be interpreted, with the line and its text, and
// InputError for form lines that hold no form block.
PreviewPictures MakePreview(const PreviewInput& input, CanvasFactory& canvases);

}  // namespace quorva::preview
