// What the user has chosen and everything the conversion produces.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "formfile/existing_routines.h"
#include "formfile/picture_box_properties.h"
#include "formfile/surface_properties.h"
#include "platform/lines.h"

namespace quorva {

// Whose units the paint routine's PrevUnitsToPixels! holds at the end of the paint text built
// so far: the form ("") or a picture box (its name), with that surface's ScaleMode.
struct PixelFactorHolder {
  std::string surface;
  std::string scaleMode;
};

struct ConversionState {
  // The form lines of the project file, offered for the form choice.
  std::vector<std::string> formList;

  // The chosen form.
  std::string formPrefix;            // the form's name followed by "."
  std::string formAutoRedraw;        // the form's AutoRedraw text as written (empty when absent)
  SurfaceProperties formSurface;     // with defaults applied
  SurfaceProperties pictureSurface;  // of the picture box holding the control at hand
  std::string workFormFile;          // full path of the private copy of the form
  // The work copy's lines and its picture boxes' properties, read once per form choice: the
  // work copy does not change while the form stays chosen.
  std::optional<PictureBoxLines> workFormLines;
  std::map<std::string, SurfaceProperties> pictureSurfaces;
  std::vector<std::string> containers;
  ExistingRoutines existing;  // support routines the form's code already has

  // The inventory and the selection.
  bool hasArrayedControls = false;
  std::string arrayedControlsFile;
  std::string pictureAutoRedrawLines;  // Tab + box + ".AutoRedraw = True" + LB per box
  std::vector<std::string> offeredControls;
  std::vector<std::string> selectedControls;  // their number is the selected count

  // The conversion's products.
  std::string generatedCode;
  std::string paintRoutineName;
  std::string captionsFile;
  // The function headers among the captions file's lines as this conversion wrote them, from
  // its creation on; the name check of each new caption function reads them instead of the
  // file (no other line can begin with a caption function's name). Set, the file is known to
  // exist.
  std::optional<Lines> captionsFileFunctionLines;
  std::string threeDFile;
  bool threeDFileStarted = false;  // the 3D file holds the routine's head: frames may follow
  // The selected controls not converted because the string-space limit stopped the conversion,
  // and whether they are to be converted in this run on the new form before the new project.
  std::vector<std::string> leftOverControls;
  bool convertRemaining = false;
  std::string threeDRoutineName;
  std::string paintHeaderText;
  bool paintHeaderPlaced = false;
  bool pictureScaleCodeAdded = false;
  bool threeDGenerated = false;
  bool floodFillDimEmitted = false;
  bool needDrawRndedRect = false;
  bool needDrawRndedRectPic = false;
  bool needUntToPxl = false;
  bool needUntToPxlPic = false;
  std::string repositionCode;
  std::string repositionCalls;
  std::string dataControlList;  // each name followed by ","; "+" marks an array element
  int dataControlCount = 0;
  std::vector<std::string> dataControlNames;
  std::vector<bool> dataControlIsArray;
  std::string convertedLabelNames;  // each name (no container) followed by ","

  // Bookkeeping that keeps the generated code sound.
  std::optional<PixelFactorHolder> pixelFactor;  // nothing before any scale code runs
  std::set<std::string> declaredRectNames;       // RECT variables the paint routine declares
  // The caption function of each converted label (name without container), as written.
  std::map<std::string, std::string> captionFunctionNames;
  // The paint routine's and caption functions' variables that need another name than their
  // own, because the form has a control of that name (standard name to free name).
  std::map<std::string, std::string> localNames;
  // How each converted label is drawn, "Print" or "DrawText", by its name with its picture
  // box (Picture1.Label1), for the preview's figures.
  std::map<std::string, std::string> labelStyles;

  // The lines of the new project that still name a removed control ("FILE:LINE: text"),
  // found once the new project is made.
  std::vector<std::string> remainingReferences;
};

}  // namespace quorva
