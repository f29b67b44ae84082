#include "previewqt/preview_loader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/program_library.h"
#include "preview/conversion_preview.h"
#include "previewqt/preview_drawing.h"

namespace quorva::previewqt {

namespace {

using OpenDrawing = PreviewDrawing* (*)();

// The drawing library's entry, loaded once and kept for the rest of the run.
OpenDrawing LoadLibrary(std::string& failure) {
  static OpenDrawing entry = nullptr;
  if (!entry) {
    entry = reinterpret_cast<OpenDrawing>(
        OpenProgramLibraryEntry({"libquorva_preview_png.so", QUORVA_PREVIEW_INSTALLED_DIR,
                                 QUORVA_PREVIEW_LIBRARY_DIR, "the drawing library"},
                                "quorva_open_preview_drawing", failure));
  }
  return entry;
}

}  // namespace

bool IsReplaceablePreviewTarget(const std::string& path) {
  const std::filesystem::path target = std::filesystem::absolute(path);
  std::error_code error;
  if (!std::filesystem::exists(target, error))
    return true;
  std::ifstream file(target, std::ios::binary);
  char signature[8] = {};
  file.read(signature, sizeof signature);
  return file && std::string_view(signature, sizeof signature) == "\x89PNG\r\n\x1a\n";
}

bool WriteConversionPreview(Application& app, const std::string& path, std::ostream& err) {
  std::string failure;
  const OpenDrawing open = LoadLibrary(failure);
  std::unique_ptr<PreviewDrawing> drawing(open ? open() : nullptr);
  if (!drawing) {
    err << "quorva-convert: no preview: "
        << (failure.empty() ? "the drawing cannot start" : failure) << "\n";
    return false;
  }
  const preview::ConversionPreview result = preview::PreviewConversion(app, drawing->Canvases());
  if (!result.pictures) {
    err << "quorva-convert: the generated code could not be interpreted: " << result.error << "\n";
    return false;
  }
  const std::string target = std::filesystem::absolute(path).string();
  if (!IsReplaceablePreviewTarget(target)) {
    err << "quorva-convert: " << target
        << " exists and is not a PNG picture; the preview does not replace it\n";
    return false;
  }
  if (!drawing->WritePng(*result.pictures, target)) {
    err << "quorva-convert: cannot write the preview to " << target << "\n";
    return false;
  }
  char figure[64];
  std::snprintf(figure, sizeof figure, "pixel difference: %.2f%%",
                result.pictures->difference.share * 100.0);
  err << figure << "\n";
  return true;
}

void PreviewBeforeNewProject(Application& app, const std::string& path, std::ostream& err) {
  auto create = app.createNewFormAndProject;
  app.createNewFormAndProject = [create, path, &err](Application& a) {
    if (!WriteConversionPreview(a, path, err))
      return false;
    return create ? create(a) : false;
  };
}

}  // namespace quorva::previewqt
