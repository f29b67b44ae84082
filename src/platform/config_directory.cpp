#include "platform/config_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quorva {
namespace {

// The variable's value when it is an absolute path; relative ones are ignored, as the XDG
// base directory rules ask.
std::string AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/')
    return {};
  return value;
}

std::string WithSlash(std::string directory) {
  if (directory.back() != '/')
    directory += '/';
  return directory;
}

}  // namespace

std::string UserConfigDirectory() {
  std::string base = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (base.empty()) {
    const std::string home = AbsoluteFromEnvironment("HOME");
    if (home.empty())
      return {};
    base = WithSlash(home) + ".config";
  }
  const std::string directory = WithSlash(base) + "quorva/";
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (!std::filesystem::is_directory(directory, error))
    return {};
  return directory;
}

}  // namespace quorva
