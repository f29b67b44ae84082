// The Windows functions the generated code declares and calls (DrawText, CreateSolidBrush,
// FillRect, FrameRect, DeleteObject, ExtFloodFill and their kin), on the surfaces' canvases.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "preview/basic_syntax.h"
#include "preview/basic_value.h"
#include "preview/canvas.h"
#include "preview/vb_surface.h"

namespace quorva::preview {

class Gdi {
 public:
  // Makes the surface reachable through its hDC.
  void AddSurface(SurfaceObject& surface);

  // Calls the declared function with its arguments converted to the declared types; a RECT
  // passed by reference is changed in place. The handles of brushes and pens made through a
  // 32-bit module are 32-bit values, beyond an Integer's range as Windows' are. Throws
  // BasicError for a function that is not interpreted, an entry point its library lacks
  // (library_entries.h) or wrong arguments.
  Value Call(const Declaration& declaration, std::vector<Value>& args);

 private:
  struct GdiObject {
    bool isPen = false;
    Pen pen;
    Brush brush;
  };

  SurfaceObject& SurfaceOf(const Value& hdc);
  Value Run(const std::string& name, std::vector<Value>& args);
  Value Add(GdiObject object);
  const GdiObject* Find(const Value& handle) const;

  std::map<int, SurfaceObject*> surfaces_;
  std::map<int, GdiObject> objects_;
  int nextHandle_ = 0x200;
  bool thirtyTwoBit_ = false;  // the call being run came through a 32-bit module
};

}  // namespace quorva::preview
