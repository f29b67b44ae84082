#include "desktop/x11_desktop.h"
#include "ui/program_desktop.h"

namespace quorva {

std::unique_ptr<Desktop> MakeProgramDesktop() {
  auto desktop = std::make_unique<X11Desktop>();
  if (!desktop->Connected())
    return std::make_unique<NoDesktop>();
  return desktop;
}

}  // namespace quorva
