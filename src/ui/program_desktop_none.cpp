#include "ui/program_desktop.h"

namespace quorva {

std::unique_ptr<Desktop> MakeProgramDesktop() {
  return std::make_unique<NoDesktop>();
}

}  // namespace quorva
