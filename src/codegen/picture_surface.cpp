#include "codegen/picture_surface.h"

#include "codegen/property_values.h"
#include "formfile/form_open.h"
#include "formfile/picture_box_properties.h"

namespace quorva {

void LoadPictureSurface(Application& app, const std::string& container) {
  ConversionState& state = app.conversion;
  if (const auto cached = state.pictureSurfaces.find(container);
      cached != state.pictureSurfaces.end()) {
    state.pictureSurface = cached->second;
    return;
  }
  if (!state.workFormLines)
    state.workFormLines.emplace(OpenFormFileOrEnd(app.platform, state.workFormFile));
  state.pictureSurface =
      LoadPictureBoxProperties(app.platform.dialogs, *state.workFormLines, container);
  ApplySurfaceDefaults(state.pictureSurface, SurfaceKind::PictureBox,
                       app.project.version->defaults);
  state.pictureSurfaces[container] = state.pictureSurface;
}

}  // namespace quorva
