#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace quorva::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "quorva-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Tests make directories read-only; give the owner write access back before removing.
  for (auto it = fs::recursive_directory_iterator(path_, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view relativePath, std::string_view contents) const {
  const fs::path full = fs::path(path_) / relativePath;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!out)
    throw std::runtime_error("cannot write " + full.string());
  return full.string();
}

namespace {
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
}  // namespace

std::string TempDir::ReadPath(const std::string& path) {
  return ReadBytes(path);
}

std::string TempDir::Read(std::string_view relativePath) const {
  return ReadBytes(fs::path(path_) / relativePath);
}

std::string FixturePath(std::string_view name) {
  return std::string(QUORVA_TEST_DATA_DIR) + std::string(name);
}

std::string ReadFixture(std::string_view name) {
  const std::string path = FixturePath(name);
  if (!fs::exists(path))
    throw std::runtime_error("missing fixture " + path);
  return ReadBytes(path);
}

}  // namespace quorva::testing
