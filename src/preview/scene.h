// What the preview draws: the form's client area, its picture boxes, and the controls chosen
// for conversion, read from the form file the way Visual Basic lays them out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formfile/surface_properties.h"
#include "preview/canvas.h"
#include "preview/form_tree.h"
#include "preview/scale.h"
#include "versions/visual_basic_version.h"

namespace quorva::preview {

// The form (index 0) or one picture box.
struct SceneSurface {
  std::string name;  // "" for the form; a picture box's name with its index (Picture2(1))
  const FormBlock* block = nullptr;
  int parent = -1;               // the surface it lies on (-1 for the form)
  PixelRect outer;               // in the form's client pixels, border included
  PixelRect client;              // in the form's client pixels
  bool border = false;           // a picture box's single black border
  SurfaceProperties properties;  // the drawing properties, Visual Basic's defaults applied
  ScaleSystem scale;
  bool shown = false;  // holds a chosen control, or lies under a box that does
};

// A control chosen for conversion.
struct SceneControl {
  const FormBlock* block = nullptr;
  std::string kind;  // "LABEL", "LINE" or "SHAPE"
  int surface = 0;
  std::string entry;  // the selected entry it was chosen as (Label Picture1.Label1)
  std::string name;   // its name with index, without the picture box (Label1(3))
};

struct Scene {
  std::shared_ptr<const FormBlock> form;  // the blocks the surfaces and controls point into
  // The version whose form this is: the values of the properties its blocks leave out.
  const VisualBasicVersion* version = &VisualBasic3();
  std::string formName;
  double twipsPerPixel = 15;
  std::vector<SceneSurface> surfaces;  // the form first, then every picture box in file order
  std::vector<SceneControl> controls;  // the chosen controls, back to front
  std::vector<const FormBlock*> dataControls;  // the form's data controls

  const SceneSurface& Form() const { return surfaces.front(); }
};

// Lays out the form's tree. selectedEntries are entries as the control inventory makes them;
// entries that name no control of the tree are left out. The properties a block leaves out
// take the version's defaults.
Scene BuildScene(FormBlock form, const std::vector<std::string>& selectedEntries,
                 double twipsPerPixel, const VisualBasicVersion& version = VisualBasic3());

// Twips (a form file's coordinates) to whole pixels.
int TwipsToPixels(double twips, double twipsPerPixel);

}  // namespace quorva::preview
