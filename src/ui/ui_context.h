// What every window of the program shares: the application record and the mouse pointer.
#pragma once

#include <string_view>

#include "conversion/application.h"
#include "platform/help.h"
#include "qtplatform/mouse_pointer.h"

namespace quorva {

struct UiContext {
  Application& app;
  MousePointer& pointer;
  // Set when one of the program's forms hides, so that the main window's next activation is
  // one that follows a form (activations from other programs and message boxes are not).
  bool formWasActive = false;

  float TwipsPerPixel() const { return app.twipsPerPixel; }
  // Opens the help at the keyword; what the help does with it is not examined.
  void ShowHelp(std::string_view keyword) const { ShowHelpTopic(*app.help, keyword); }
};

}  // namespace quorva
