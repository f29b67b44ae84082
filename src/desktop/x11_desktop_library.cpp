// The X11 desktop as a library of its own, which quorva-convert opens only when it drives
// Visual Basic: a conversion then loads neither Xlib nor libxdo.
#include "desktop/x11_desktop_library.h"

#include "desktop/x11_desktop.h"

extern "C" __attribute__((visibility("default"))) quorva::Desktop* quorva_open_x11_desktop() {
  return new quorva::X11Desktop();
}
