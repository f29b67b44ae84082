// What the fuzz targets share: an application on files held in memory, so that no input
// touches the disk, with every question answered by its default button.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/application.h"
#include "platform/caching_files.h"
#include "platform/memory_files.h"
#include "platform/scripted_dialogs.h"

namespace quorva::fuzz {

// The directory the targets' files live in, in memory.
inline const std::string kWorkDirectory = "/fuzz/";

// The input's bytes as text.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A fresh application for one input, its project directory the work directory. The files are
// read through the cache the front ends use, so that a file is split into lines once.
struct FuzzApp {
  FuzzApp() {
    memory.AddDirectory(kWorkDirectory);
    programExit.Attach(app);
    app.project.projectDir = kWorkDirectory;
  }
  // Puts a file in the work directory and returns its path.
  std::string AddWorkFile(const std::string& name, std::string_view bytes) {
    memory.AddFile(kWorkDirectory + name, std::string(bytes));
    return kWorkDirectory + name;
  }

  ScriptedDialogs dialogs{true};
  MemoryFiles memory;
  CachingFiles files{memory};
  DriveTable drives;
  ApplicationExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app{platform, window};
};

}  // namespace quorva::fuzz
