// The Windows functions a Declare statement reaches, found as Windows finds them: the
// library's module (16-bit User and GDI, 32-bit user32 and gdi32) and the entry point's name.
#pragma once

#include <string>

#include "preview/basic_syntax.h"

namespace quorva::preview {

struct LibraryFunction {
  std::string name;  // the function the preview interprets, upper case, without A or W: "DRAWTEXT"
  bool thirtyTwoBit = false;  // reached through user32 or gdi32: its handles are 32 bits wide
};

// The function the declaration calls. A 32-bit module finds its entry points by their exact
// spelling and exports the functions that take text only as their ANSI (A) and Unicode (W)
// forms; a 16-bit module finds them in any letter case. Throws BasicError with Visual Basic's
// message for an entry point the module lacks, and for a function the preview does not
// interpret.
LibraryFunction FindLibraryFunction(const Declaration& declaration);

}  // namespace quorva::preview
