#include "preview/composition.h"

#include "preview/vb_colour.h"

namespace quorva::preview {

Layers MakeLayers(const Scene& scene, CanvasFactory& canvases) {
  Layers layers;
  for (const SceneSurface& surface : scene.surfaces) {
    layers.push_back(canvases.Create(std::max(1, surface.client.Width()),
                                     std::max(1, surface.client.Height()),
                                     VbColourText(surface.properties.backColor)));
  }
  return layers;
}

std::vector<PixelCanvas*> LayerPointers(const Layers& layers) {
  std::vector<PixelCanvas*> pointers;
  for (const auto& layer : layers)
    pointers.push_back(layer.get());
  return pointers;
}

PixelImage Compose(const Scene& scene, const Layers& layers, CanvasFactory& canvases) {
  const SceneSurface& form = scene.Form();
  auto picture = canvases.Create(form.client.Width(), form.client.Height(),
                                 VbColourText(form.properties.backColor));
  picture->Draw(*layers.front(), {0, 0});
  for (std::size_t i = 1; i < scene.surfaces.size(); ++i) {
    const SceneSurface& box = scene.surfaces[i];
    if (!box.shown)
      continue;
    if (box.border) {
      picture->Rectangle(box.outer, {VbColour(0x80000006), 1, LineStyle::Solid},
                         {FillPattern::None, 0}, RasterOp::CopyPen);
    }
    picture->Draw(*layers[i], {box.client.left, box.client.top});
  }
  return picture->Image();
}

}  // namespace quorva::preview
