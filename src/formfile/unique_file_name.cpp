#include "formfile/unique_file_name.h"

#include <cstdio>

#include "basic/text.h"

namespace quorva {

std::string MakeUniqueFileName(Files& files, const std::string& directory, std::string_view name,
                               std::string_view extension) {
  const std::string trimmed = Trim(name);
  const std::string stem = trimmed.substr(0, trimmed.find('.'));
  // Passes of one, two and three digits, with the stem cut to leave room for them.
  for (int digits = 1; digits <= 3; ++digits) {
    const std::string cut(Left(stem, static_cast<std::size_t>(8 - digits)));
    int limit = 1;
    for (int i = 0; i < digits; ++i)
      limit *= 10;
    for (int number = 0; number < limit; ++number) {
      char suffix[12];  // room for any int, so the compiler sees no truncation
      std::snprintf(suffix, sizeof suffix, "%0*d", digits, number);
      std::string candidate = cut + suffix + std::string(extension);
      if (!files.FileExists(directory + candidate))
        return candidate;
    }
  }
  return {};
}

bool IsUniqueFileNameCandidate(std::string_view fileName, std::string_view name,
                               std::string_view extension) {
  const std::string trimmed = Trim(name);
  const std::string stem = trimmed.substr(0, trimmed.find('.'));
  for (std::size_t digits = 1; digits <= 3; ++digits) {
    const std::string_view cut = Left(stem, 8 - digits);
    if (fileName.size() != cut.size() + digits + extension.size() ||
        !StartsWithIgnoreCase(fileName, cut) ||
        !EqualsIgnoreCase(fileName.substr(cut.size() + digits), extension))
      continue;
    const std::string_view number = fileName.substr(cut.size(), digits);
    if (number.find_first_not_of("0123456789") == std::string_view::npos)
      return true;
  }
  return false;
}

}  // namespace quorva
