// One canvas per surface, and the form's picture put together from them.
#pragma once

#include <memory>
#include <vector>

#include "preview/canvas.h"
#include "preview/scene.h"

namespace quorva::preview {

using Layers = std::vector<std::unique_ptr<PixelCanvas>>;

// A canvas for the client area of each surface of the scene, in its BackColor.
Layers MakeLayers(const Scene& scene, CanvasFactory& canvases);

// The raw pointers of the layers, for drawing.
std::vector<PixelCanvas*> LayerPointers(const Layers& layers);

// The form's client area with the shown picture boxes (border and client) over it.
PixelImage Compose(const Scene& scene, const Layers& layers, CanvasFactory& canvases);

}  // namespace quorva::preview
