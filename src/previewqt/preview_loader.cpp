#include "previewqt/preview_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "preview/conversion_preview.h"
#include "previewqt/preview_drawing.h"

namespace quorva::previewqt {

namespace {

constexpr const char* kLibraryName = "libquorva_preview_png.so";

// The library is looked for beside the running program, where an installation puts it, then
// where the build put it: only at these absolute paths, never through the library search
// path or the current directory.
std::vector<std::filesystem::path> LibraryCandidates() {
  std::vector<std::filesystem::path> candidates;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    candidates.push_back(self.parent_path() / kLibraryName);
#ifdef QUORVA_PREVIEW_INSTALLED_DIR
    candidates.push_back(self.parent_path().parent_path() / QUORVA_PREVIEW_INSTALLED_DIR /
                         kLibraryName);
#endif
  }
#ifdef QUORVA_PREVIEW_LIBRARY_DIR
  candidates.push_back(std::filesystem::path(QUORVA_PREVIEW_LIBRARY_DIR) / kLibraryName);
#endif
  return candidates;
}

using OpenDrawing = PreviewDrawing* (*)();

// The drawing library's entry, loaded once and kept for the rest of the run.
OpenDrawing LoadLibrary(std::string& failure) {
  static OpenDrawing entry = nullptr;
  if (entry)
    return entry;
  for (const std::filesystem::path& candidate : LibraryCandidates()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error))
      continue;
    void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* why = ::dlerror();
      failure = why ? why : "the drawing library cannot be loaded";
      continue;
    }
    entry = reinterpret_cast<OpenDrawing>(::dlsym(library, "quorva_open_preview_drawing"));
    if (entry)
      return entry;
    failure = candidate.string() + " is not the preview's drawing library";
  }
  if (failure.empty())
    failure = std::string("the drawing library ") + kLibraryName + " is not installed";
  return nullptr;
}

// A file that exists at the target and is not a PNG picture is someone's own file: the
// preview never writes over it.
bool IsOtherFile(const std::filesystem::path& target) {
  std::error_code error;
  if (!std::filesystem::exists(target, error))
    return false;
  std::ifstream file(target, std::ios::binary);
  char signature[8] = {};
  file.read(signature, sizeof signature);
  return !file || std::string_view(signature, sizeof signature) != "\x89PNG\r\n\x1a\n";
}

}  // namespace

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
  if (IsOtherFile(target)) {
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
