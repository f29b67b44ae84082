// What the fuzz targets share: a private temporary directory and a platform that answers
// every question with its default button.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "conversion/application.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"

namespace quorva::fuzz {

// A directory of this process's own, emptied for each input.
inline const std::string& WorkDirectory() {
  static const std::string dir = [] {
    const auto path =
        std::filesystem::temp_directory_path() / ("quorva-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  return dir;
}

inline void ClearWorkDirectory() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(WorkDirectory(), ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

inline std::string WriteWorkFile(const std::string& name, std::string_view bytes) {
  const std::string path = WorkDirectory() + name;
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// An application on the real files of the work directory, with questions answered by default.
struct FuzzApp {
  FuzzApp() {
    programExit.Attach(app);
    app.project.projectDir = WorkDirectory();
  }
  ScriptedDialogs dialogs{true};
  DiskFiles files;
  DriveTable drives;
  ApplicationExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app{platform, window};
};

}  // namespace quorva::fuzz
