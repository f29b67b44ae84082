#include "previewqt/preview_loader.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/program_library.h"
#include "preview/control_figures.h"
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

// Whether a file exists at the target and does not begin with the bytes a file the preview
// writes begins with: then it is someone's own file, and the preview never writes over it.
bool IsOtherFile(const std::filesystem::path& target, std::string_view beginning) {
  std::error_code error;
  if (!std::filesystem::exists(target, error))
    return false;
  std::ifstream file(target, std::ios::binary);
  std::string start(beginning.size(), '\0');
  file.read(start.data(), static_cast<std::streamsize>(start.size()));
  return !file || start != beginning;
}

// Writes the text to a new file beside the target and renames it over the target.
bool WriteTextFile(const std::filesystem::path& target, const std::string& text) {
  const std::filesystem::path temporary = target.string() + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error)
    std::filesystem::remove(temporary, error);
  return !error;
}

bool Refuse(std::ostream& err, const std::string& target, std::string_view what) {
  err << "quorva-convert: " << target << " exists and is not " << what
      << "; the preview does not replace it\n";
  return false;
}

}  // namespace

bool IsReplaceablePreviewTarget(const std::string& path) {
  return !IsOtherFile(std::filesystem::absolute(path), "\x89PNG\r\n\x1a\n");
}

bool IsReplaceablePreviewReport(const std::string& path) {
  return !IsOtherFile(std::filesystem::absolute(path), preview::FiguresTableHeader() + "\n");
}

bool WriteConversionPreview(Application& app, const PreviewFiles& files, std::ostream& err) {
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
    if (result.codeFault)
      err << "quorva-convert: the generated code could not be interpreted: " << result.error
          << "\n";
    else
      err << "quorva-convert: no preview: " << result.error << "\n";
    return false;
  }
  const std::string report = preview::FiguresTable(result.pictures->figures);
  if (files.sheet) {
    const std::string target = std::filesystem::absolute(*files.sheet).string();
    if (IsOtherFile(target, "\x89PNG\r\n\x1a\n"))
      return Refuse(err, target, "a PNG picture");
    if (!drawing->WritePng(*result.pictures, target)) {
      err << "quorva-convert: cannot write the preview to " << target << "\n";
      return false;
    }
  }
  if (files.report) {
    const std::string target = std::filesystem::absolute(*files.report).string();
    if (IsOtherFile(target, preview::FiguresTableHeader() + "\n"))
      return Refuse(err, target, "a preview report");
    if (!WriteTextFile(target, report)) {
      err << "quorva-convert: cannot write the preview report to " << target << "\n";
      return false;
    }
  }
  err << "pixel difference: " << preview::PercentText(result.pictures->difference.share) << "\n";
  for (const preview::ControlFigure& figure : preview::WorstControls(result.pictures->figures))
    err << "  " << preview::FigureLine(figure) << "\n";
  return true;
}

void PreviewBeforeNewProject(Application& app, const PreviewFiles& files, std::ostream& err) {
  auto create = app.createNewFormAndProject;
  app.createNewFormAndProject = [create, files, &err](Application& a) {
    if (!WriteConversionPreview(a, files, err))
      return false;
    return create ? create(a) : false;
  };
}

}  // namespace quorva::previewqt
