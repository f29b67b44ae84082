#include <string>

#include "batch/batch_desktop.h"
#include "desktop/x11_desktop_library.h"
#include "platform/program_library.h"

namespace quorva {

namespace {

using OpenDesktop = decltype(&quorva_open_x11_desktop);

// The X11 desktop is a library of its own, opened only for a run that drives Visual Basic, so
// that a conversion starts without loading Xlib and libxdo. Its entry is loaded once and kept
// for the rest of the run; null, with the reason in failure, when it cannot be loaded.
OpenDesktop LoadLibrary(std::string& failure) {
  static OpenDesktop entry = nullptr;
  if (!entry) {
    entry = reinterpret_cast<OpenDesktop>(
        OpenProgramLibraryEntry({"libquorva_desktop_x11.so", QUORVA_DESKTOP_INSTALLED_DIR,
                                 QUORVA_DESKTOP_LIBRARY_DIR, "the desktop library"},
                                "quorva_open_x11_desktop", failure));
  }
  return entry;
}

}  // namespace

std::unique_ptr<Desktop> MakeBatchDesktop(std::ostream& err) {
  std::string failure;
  if (const OpenDesktop open = LoadLibrary(failure)) {
    if (Desktop* desktop = open())
      return std::unique_ptr<Desktop>(desktop);
    failure = "the desktop cannot start";
  }
  err << "quorva-convert: no desktop: " << failure << "\n";
  return std::make_unique<NoDesktop>();
}

}  // namespace quorva
