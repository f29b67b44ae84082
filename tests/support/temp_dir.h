// A temporary directory for one test, removed with everything in it afterwards.
#pragma once

#include <string>
#include <string_view>

namespace quorva::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory's native path, ending with "/".
  const std::string& Path() const { return path_; }
  // Writes a file below the directory (creating parent directories) and returns its path.
  std::string Write(std::string_view relativePath, std::string_view contents) const;
  // Reads a file's bytes; empty when it cannot be read.
  std::string Read(std::string_view relativePath) const;
  // Reads any file's bytes; empty when it cannot be read.
  static std::string ReadPath(const std::string& path);

 private:
  std::string path_;
};

// The bytes of a fixture file in tests/data.
std::string ReadFixture(std::string_view name);
// The path of a fixture file in tests/data.
std::string FixturePath(std::string_view name);

}  // namespace quorva::testing
