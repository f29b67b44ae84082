#include "preview/scene.h"

#include <algorithm>
#include <optional>
#include <set>

#include "basic/text.h"
#include "basic/val.h"
#include "formfile/surface_defaults.h"
#include "versions/form_defaults.h"

namespace quorva::preview {

namespace {

double Number(const FormBlock& block, std::string_view key, double otherwise) {
  const auto value = block.Property(key);
  return value ? Val(*value) : otherwise;
}

SurfaceProperties ReadSurfaceProperties(const FormBlock& block, SurfaceKind kind,
                                        const FormDefaults& defaults) {
  SurfaceProperties p;
  const auto take = [&](std::string_view key, std::string& field) {
    if (const auto value = block.Property(key))
      field = *value;
  };
  if (kind == SurfaceKind::Form)
    take("AUTOREDRAW", p.autoRedraw);
  take("BACKCOLOR", p.backColor);
  take("DRAWMODE", p.drawMode);
  take("DRAWSTYLE", p.drawStyle);
  take("DRAWWIDTH", p.drawWidth);
  take("FILLCOLOR", p.fillColor);
  take("FILLSTYLE", p.fillStyle);
  take("FONTBOLD", p.fontBold);
  take("FONTITALIC", p.fontItalic);
  take("FONTNAME", p.fontName);
  take("FONTSIZE", p.fontSize);
  take("FONTSTRIKETHRU", p.fontStrikeThru);
  take("FONTTRANSPARENT", p.fontTransparent);
  take("FONTUNDERLINE", p.fontUnderline);
  take("FORECOLOR", p.foreColor);
  take("SCALEMODE", p.scaleMode);
  take("FONTCHARSET", p.fontCharset);
  ApplySurfaceDefaults(p, kind, defaults);
  return p;
}

// The scale a surface starts with: its ScaleMode's, or for a user scale (0) the ScaleLeft,
// ScaleTop, ScaleWidth and ScaleHeight its block lists.
ScaleSystem StartScale(const FormBlock& block, const SurfaceProperties& p, const PixelRect& client,
                       double tpp) {
  const int mode = static_cast<int>(Val(p.scaleMode));
  if (mode >= 1 && mode <= 7)
    return ScaleSystem::Standard(mode, client.Width(), client.Height(), tpp);
  ScaleSystem scale = ScaleSystem::Standard(1, client.Width(), client.Height(), tpp);
  scale.mode = 0;
  scale.left = Number(block, "SCALELEFT", 0);
  scale.top = Number(block, "SCALETOP", 0);
  const double width = Number(block, "SCALEWIDTH", 0);
  const double height = Number(block, "SCALEHEIGHT", 0);
  if (width != 0)
    scale.width = width;
  if (height != 0)
    scale.height = height;
  return scale;
}

// The form's client area in pixels: ClientWidth and ClientHeight in twips where the form
// file has them, else its ScaleWidth and ScaleHeight in its ScaleMode, else its outer size.
int ClientExtent(const FormBlock& form, std::string_view clientKey, std::string_view scaleKey,
                 std::string_view outerKey, bool across, double tpp) {
  if (const auto client = form.Property(clientKey))
    return std::max(1, TwipsToPixels(Val(*client), tpp));
  const int mode = static_cast<int>(Number(form, "SCALEMODE", 1));
  const auto unit = TwipsPerUnit(mode, tpp);
  if (const auto scaled = form.Property(scaleKey); scaled && unit) {
    const double twips = Val(*scaled) * (across ? unit->across : unit->down);
    return std::max(1, TwipsToPixels(twips, tpp));
  }
  if (const auto outer = form.Property(outerKey))
    return std::max(1, TwipsToPixels(Val(*outer), tpp));
  return across ? 480 : 360;
}

struct Walker {
  Scene& scene;
  const std::set<std::string>& selected;
  double tpp;
  // The form's client area not yet taken by picture boxes aligned to its top or bottom.
  int alignedTop = 0;
  int alignedBottom = 0;

  // container: the surface the blocks lie on; origin: where its children's (0, 0) lies.
  void Walk(const FormBlock& parent, int container, PixelPoint origin) {
    for (const FormBlock& child : parent.children) {
      const std::string type = UCase(child.type);
      PixelPoint at{origin.x + TwipsToPixels(Number(child, "LEFT", 0), tpp),
                    origin.y + TwipsToPixels(Number(child, "TOP", 0), tpp)};
      if (type == "PICTUREBOX") {
        // A box aligned to the form's top or bottom (an MDI form's are) spans its width.
        std::optional<int> width;
        const int align = static_cast<int>(Number(child, "ALIGN", 0));
        if (&parent == scene.form.get() && (align == 1 || align == 2)) {
          const int height = TwipsToPixels(Number(child, "HEIGHT", 0), tpp);
          width = scene.Form().client.Width();
          if (align == 2)
            alignedBottom -= height;
          at = {0, align == 1 ? alignedTop : alignedBottom};
          if (align == 1)
            alignedTop += height;
        }
        const int index = AddPictureBox(child, container, at, width);
        const PixelRect& client = scene.surfaces[static_cast<std::size_t>(index)].client;
        Walk(child, index, {client.left, client.top});
      } else if (type == "LABEL" || type == "LINE" || type == "SHAPE") {
        AddControl(child, type, parent, container);
      } else {
        if (type == "DATA")
          scene.dataControls.push_back(&child);
        // Controls in other containers are not converted; their picture boxes still are.
        Walk(child, container, at);
      }
    }
  }

  int AddPictureBox(const FormBlock& block, int container, PixelPoint at,
                    std::optional<int> alignedWidth) {
    SceneSurface box;
    box.name = block.QualifiedName();
    box.block = &block;
    box.parent = container;
    const int width = alignedWidth.value_or(TwipsToPixels(Number(block, "WIDTH", 0), tpp));
    const int height = TwipsToPixels(Number(block, "HEIGHT", 0), tpp);
    box.outer = {at.x, at.y, at.x + width, at.y + height};
    box.border = Val(block.Property("BORDERSTYLE").value_or("1")) != 0;
    const int inset = box.border ? 1 : 0;
    box.client = {box.outer.left + inset, box.outer.top + inset,
                  std::max(box.outer.left + inset, box.outer.right - inset),
                  std::max(box.outer.top + inset, box.outer.bottom - inset)};
    box.properties = ReadSurfaceProperties(block, SurfaceKind::PictureBox, scene.version->defaults);
    box.scale = StartScale(block, box.properties, box.client, tpp);
    scene.surfaces.push_back(std::move(box));
    return static_cast<int>(scene.surfaces.size()) - 1;
  }

  void AddControl(const FormBlock& block, const std::string& type, const FormBlock& parent,
                  int container) {
    const bool onForm = &parent == scene.form.get();
    if (!onForm && UCase(parent.type) != "PICTUREBOX")
      return;  // only controls on the form or directly in a picture box are offered
    const std::string& surfaceName = scene.surfaces[static_cast<std::size_t>(container)].name;
    const std::string entry =
        block.type + " " + (onForm ? "" : surfaceName + ".") + block.QualifiedName();
    if (!selected.contains(entry))
      return;
    scene.controls.push_back({&block, type, container, entry, block.QualifiedName()});
  }
};

}  // namespace

int TwipsToPixels(double twips, double twipsPerPixel) {
  return RoundPixel(twips / twipsPerPixel);
}

Scene BuildScene(FormBlock form, const std::vector<std::string>& selectedEntries,
                 double twipsPerPixel, const VisualBasicVersion& version) {
  Scene scene;
  scene.version = &version;
  scene.form = std::make_shared<const FormBlock>(std::move(form));
  const FormBlock& tree = *scene.form;
  scene.formName = tree.name;
  scene.twipsPerPixel = twipsPerPixel;
  SceneSurface formSurface;
  formSurface.block = &tree;
  const int width = ClientExtent(tree, "CLIENTWIDTH", "SCALEWIDTH", "WIDTH", true, twipsPerPixel);
  const int height =
      ClientExtent(tree, "CLIENTHEIGHT", "SCALEHEIGHT", "HEIGHT", false, twipsPerPixel);
  formSurface.outer = formSurface.client = {0, 0, width, height};
  formSurface.properties = ReadSurfaceProperties(tree, SurfaceKind::Form, version.defaults);
  // An MDI form's client area is the application workspace.
  if (UCase(tree.type) == "MDIFORM" && !tree.Property("BACKCOLOR"))
    formSurface.properties.backColor = "&H8000000C";
  formSurface.scale = StartScale(tree, formSurface.properties, formSurface.client, twipsPerPixel);
  formSurface.shown = true;
  scene.surfaces.push_back(std::move(formSurface));

  const std::set<std::string> selected(selectedEntries.begin(), selectedEntries.end());
  Walker{scene, selected, twipsPerPixel, 0, height}.Walk(tree, 0, {0, 0});
  for (const SceneControl& control : scene.controls) {
    for (int s = control.surface; s >= 0; s = scene.surfaces[static_cast<std::size_t>(s)].parent)
      scene.surfaces[static_cast<std::size_t>(s)].shown = true;
  }
  return scene;
}

}  // namespace quorva::preview
