// The Windows functions the generated code declares and calls (DrawText, CreateSolidBrush,
// FillRect, FrameRect, DeleteObject, ExtFloodFill and their kin), on the surfaces' canvases.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "preview/basic_value.h"
#include "preview/canvas.h"
#include "preview/vb_surface.h"

namespace quorva::preview {

class Gdi {
 public:
  // Makes the surface reachable through its hDC.
  void AddSurface(SurfaceObject& surface);

  // Calls the function (upper-case name) with its arguments converted to the declared types;
  // a RECT passed by reference is changed in place. Throws BasicError for a function that is
  // not interpreted or wrong arguments.
  Value Call(const std::string& name, std::vector<Value>& args);

 private:
  struct GdiObject {
    bool isPen = false;
    Pen pen;
    Brush brush;
  };

  SurfaceObject& SurfaceOf(const Value& hdc);
  int Add(GdiObject object);
  const GdiObject* Find(const Value& handle) const;

  std::map<int, SurfaceObject*> surfaces_;
  std::map<int, GdiObject> objects_;
  int nextHandle_ = 0x200;
};

}  // namespace quorva::preview
