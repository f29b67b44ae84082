#include "codegen/local_names.h"

#include <array>
#include <utility>

#include "basic/text.h"

namespace quorva {

namespace {

// The locals with the type suffixes they are written with: the handle and the result take
// the Integer's in 16-bit code, the Long's in 32-bit code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLocals = {{
    {"hndBrush", "%&"},
    {"di", "%&"},
    {"Temp", "$"},
    {"LenTemp", "%"},
    {"PrevScaleMode", "%"},
    {"Pixels", "%"},
    {"PrevUnitsToPixels", "!"},
}};

bool IdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

LocalNames ChooseLocalNames(const std::set<std::string>& upperNamesInUse) {
  LocalNames names;
  std::set<std::string> taken = upperNamesInUse;
  for (const auto& [local, suffix] : kLocals)
    taken.insert(UCase(local));
  for (const auto& [local, suffix] : kLocals) {
    if (!upperNamesInUse.contains(UCase(local)))
      continue;
    for (int n = 1;; ++n) {
      const std::string candidate = std::string(local) + std::to_string(n);
      if (taken.insert(UCase(candidate)).second) {
        names[std::string(local)] = candidate;
        break;
      }
    }
  }
  return names;
}

std::string WithLocalNames(std::string code, const LocalNames& names) {
  if (names.empty())
    return code;
  std::string out;
  out.reserve(code.size() + 64);
  bool inString = false;
  std::size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
    if (c == '"' || c == '\n' || c == '\r') {
      inString = c == '"' ? !inString : false;  // a literal ends with its line at the latest
      out += c;
      ++i;
      continue;
    }
    if (inString || !IdentifierChar(c) ||
        (i > 0 && (IdentifierChar(code[i - 1]) || code[i - 1] == '.'))) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < code.size() && IdentifierChar(code[end]))
      ++end;
    const std::string_view word(code.data() + i, end - i);
    const auto renamed = names.find(std::string(word));
    bool done = false;
    if (renamed != names.end() && end < code.size()) {
      for (const auto& [local, suffixes] : kLocals) {
        if (local == word && suffixes.find(code[end]) != std::string_view::npos) {
          out += renamed->second;
          done = true;
        }
      }
    }
    if (!done)
      out.append(word);
    i = end;
  }
  return out;
}

}  // namespace quorva
