#include "platform/visual_basic_paths.h"

#include <optional>

namespace quorva {

namespace {

bool IsDosNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
    return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool IsDosNamePart(std::string_view part, std::size_t longest) {
  if (part.empty() || part.size() > longest)
    return false;
  for (const char c : part) {
    if (!IsDosNameCharacter(c))
      return false;
  }
  return true;
}

}  // namespace

bool IsDosName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos)
    return IsDosNamePart(name, 8);
  return IsDosNamePart(name.substr(0, dot), 8) && IsDosNamePart(name.substr(dot + 1), 3);
}

bool IsDosPath(std::string_view dosPath) {
  if (dosPath.size() < 3 || dosPath[1] != ':' || dosPath[2] != '\\')
    return false;
  std::string_view rest = dosPath.substr(3);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('\\');
    if (!IsDosName(rest.substr(0, slash)))
      return false;
    if (slash == std::string_view::npos)
      break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}

std::vector<std::string> VisualBasicPaths(Platform& platform,
                                          const std::vector<std::string>& nativePaths) {
  std::vector<std::string> dosPaths;
  std::vector<std::size_t> longOnes;
  for (const std::string& nativePath : nativePaths) {
    if (!IsDosPath(dosPaths.emplace_back(
            NativeToDosPath(platform.files.CanonicalPath(nativePath), platform.drives))))
      longOnes.push_back(dosPaths.size() - 1);
  }
  // Without a drive table there is no Wine prefix to ask (asking would make one).
  if (longOnes.empty() || platform.shortNames == nullptr || platform.drives.Entries().empty())
    return dosPaths;
  std::vector<std::string> asked;
  for (const std::size_t index : longOnes)
    asked.push_back(dosPaths[index]);
  const std::optional<std::vector<std::string>> shortForms = platform.shortNames->ShortForms(asked);
  if (const std::string notice = platform.shortNames->TakeFailureNotice(); !notice.empty())
    platform.dialogs.Message(notice);
  if (!shortForms || shortForms->size() != asked.size())
    return dosPaths;
  for (std::size_t i = 0; i < longOnes.size(); ++i) {
    if (!(*shortForms)[i].empty())
      dosPaths[longOnes[i]] = (*shortForms)[i];
  }
  return dosPaths;
}

std::string VisualBasicPath(Platform& platform, const std::string& nativePath) {
  return VisualBasicPaths(platform, {nativePath}).front();
}

}  // namespace quorva
