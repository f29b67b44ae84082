#include "preview/preview.h"

#include "basic/text.h"
#include "basic/val.h"
#include "preview/basic_parser.h"
#include "preview/basic_runtime.h"
#include "preview/composition.h"
#include "preview/control_drawing.h"
#include "preview/form_tree.h"
#include "preview/gdi_calls.h"
#include "preview/scene.h"
#include "preview/vb_surface.h"

namespace quorva::preview {

namespace {

// The form module the code runs in: the form, its picture boxes and data controls, the
// Screen, and the library functions.
class FormEnvironment : public Environment {
 public:
  FormEnvironment(const Scene& scene, const Layers& layers)
      : screen_(std::make_shared<ScreenObject>(scene.twipsPerPixel)) {
    for (std::size_t i = 0; i < scene.surfaces.size(); ++i) {
      auto surface = std::make_shared<SurfaceObject>(
          scene.surfaces[i], *layers[i], scene.twipsPerPixel, 100 + 2 * static_cast<int>(i));
      gdi_.AddSurface(*surface);
      surfaces_.push_back(surface);
    }
    form_ = surfaces_.front();
    for (std::size_t i = 1; i < scene.surfaces.size(); ++i)
      AddControl(*scene.surfaces[i].block, surfaces_[i]);
    for (const FormBlock* data : scene.dataControls)
      AddControl(*data, std::make_shared<DataControlObject>());
    formName_ = UCase(scene.formName);
  }

  std::shared_ptr<VbObject> GlobalObject(const std::string& name) override {
    if (name == formName_ || name == "ME")
      return form_;
    if (name == "SCREEN")
      return screen_;
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
  }

  SurfaceObject& CurrentForm() override { return *form_; }

  Value CallLibrary(const Declaration& declaration, std::vector<Value>& args) override {
    return gdi_.Call(declaration, args);
  }

  bool Knows(const std::string& name) const {
    return name == formName_ || name == "ME" || name == "SCREEN" || controls_.contains(name);
  }

 private:
  // A control is reached by its name; the elements of a control array through it.
  void AddControl(const FormBlock& block, std::shared_ptr<VbObject> control) {
    const std::string name = UCase(block.name);
    if (block.index.empty()) {
      controls_[name] = control;
    } else {
      auto& array = arrays_[name];
      if (!array) {
        array = std::make_shared<ControlArray>();
        controls_[name] = array;
      }
      array->Add(static_cast<int>(Val(block.index)), control);
    }
    form_->AddControl(name, controls_[name]);
  }

  std::shared_ptr<ScreenObject> screen_;
  std::vector<std::shared_ptr<SurfaceObject>> surfaces_;
  std::shared_ptr<SurfaceObject> form_;
  std::map<std::string, std::shared_ptr<VbObject>> controls_;
  std::map<std::string, std::shared_ptr<ControlArray>> arrays_;
  std::string formName_;
  Gdi gdi_;
};

PixelImage DrawCode(const PreviewInput& input, const Scene& scene, CanvasFactory& canvases) {
  Program program;
  program.optionExplicit = input.optionExplicit;
  for (const CodeSource& source : input.code)
    ParseSource(program, source.name, source.lines);
  const Layers layers = MakeLayers(scene, canvases);
  FormEnvironment environment(scene, layers);
  CheckCalls(program, [&](const std::string& name) { return environment.Knows(name); });
  Runtime runtime(program, environment);
  runtime.Call(UCase(input.paintProcedure));
  for (const auto& [function, caption] : input.captionCalls)
    runtime.Call(UCase(function), {Value::String(caption)});
  return Compose(scene, layers, canvases);
}

}  // namespace

PreviewPictures MakePreview(const PreviewInput& input, CanvasFactory& canvases) {
  std::optional<FormBlock> tree = ReadFormTree(input.formLines);
  if (!tree)
    throw InputError("the form file holds no Begin Form or Begin MDIForm block");
  const Scene scene =
      BuildScene(std::move(*tree), input.selectedEntries, input.twipsPerPixel, *input.version);

  PreviewPictures pictures;
  std::vector<PixelRect> covered;
  std::vector<bool> threeD;
  {
    const Layers layers = MakeLayers(scene, canvases);
    ControlDrawingOptions options;
    options.captions = input.captions;
    options.threeDAllLabels = input.threeDAllLabels;
    options.threeDAllRects = input.threeDAllRects;
    covered = DrawControls(scene, LayerPointers(layers), options);
    for (const SceneControl& control : scene.controls)
      threeD.push_back(HasThreeDFrame(control, options));
    pictures.controls = Compose(scene, layers, canvases);
  }
  pictures.code = DrawCode(input, scene, canvases);
  pictures.difference = ComparePictures(pictures.controls, pictures.code);
  pictures.figures =
      MeasureControls(scene, covered, threeD, input.labelStyles, pictures.controls, pictures.code);
  return pictures;
}

}  // namespace quorva::preview
