#include "preview/library_entries.h"

#include <array>
#include <string_view>

#include "basic/text.h"

namespace quorva::preview {

namespace {

enum class Module { User, Gdi };

struct Export {
  std::string_view name;  // as the 32-bit module spells it, without A or W
  Module module;
  bool takesText;  // exported as name + "A" and name + "W" by the 32-bit module
};

constexpr std::array<Export, 17> kExports = {{
    {"DrawText", Module::User, true},
    {"FillRect", Module::User, false},
    {"FrameRect", Module::User, false},
    {"GetSysColor", Module::User, false},
    {"CreateSolidBrush", Module::Gdi, false},
    {"CreateHatchBrush", Module::Gdi, false},
    {"CreatePen", Module::Gdi, false},
    {"DeleteObject", Module::Gdi, false},
    {"SelectObject", Module::Gdi, false},
    {"Rectangle", Module::Gdi, false},
    {"Ellipse", Module::Gdi, false},
    {"RoundRect", Module::Gdi, false},
    {"ExtFloodFill", Module::Gdi, false},
    {"FloodFill", Module::Gdi, false},
    {"SetBkMode", Module::Gdi, false},
    {"SetTextColor", Module::Gdi, false},
    {"SetBkColor", Module::Gdi, false},
}};

// The module a library name loads, and whether it is the 32-bit one; false when the preview
// knows no such module.
bool ModuleOf(std::string_view library, Module& module, bool& thirtyTwoBit) {
  std::string name = UCase(Trim(library));
  if (name.ends_with(".DLL") || name.ends_with(".EXE"))
    name.resize(name.size() - 4);
  thirtyTwoBit = name.ends_with("32");
  if (thirtyTwoBit)
    name.resize(name.size() - 2);
  if (name == "USER")
    module = Module::User;
  else if (name == "GDI")
    module = Module::Gdi;
  else
    return false;
  return true;
}

[[noreturn]] void NotInterpreted(const Declaration& declaration) {
  throw BasicError("the library function " + declaration.entry + " of " + declaration.library +
                   " is not interpreted");
}

}  // namespace

LibraryFunction FindLibraryFunction(const Declaration& declaration) {
  Module module{};
  bool thirtyTwoBit = false;
  if (!ModuleOf(declaration.library, module, thirtyTwoBit))
    NotInterpreted(declaration);
  const std::string& entry = declaration.entry;
  bool knownName = false;
  for (const Export& e : kExports) {
    const std::string ansi = std::string(e.name) + (e.takesText ? "A" : "");
    if (thirtyTwoBit && entry == ansi && e.module == module)
      return {UCase(e.name), true};
    if (!thirtyTwoBit && EqualsIgnoreCase(entry, e.name) && e.module == module)
      return {UCase(e.name), false};
    // The Unicode form takes other strings than Visual Basic passes: not interpreted.
    if (thirtyTwoBit && e.takesText && entry == std::string(e.name) + "W")
      NotInterpreted(declaration);
    knownName = knownName || EqualsIgnoreCase(entry, e.name) || EqualsIgnoreCase(entry, ansi);
  }
  if (!knownName)
    NotInterpreted(declaration);
  throw BasicError("Can't find DLL entry point " + entry + " in " + declaration.library);
}

}  // namespace quorva::preview
