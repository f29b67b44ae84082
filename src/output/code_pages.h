// The code view: the generated code drawn page by page on the main window's code area.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "conversion/application.h"
#include "platform/surface.h"

namespace quorva {

// Where the pages of the code text start.
struct CodePages {
  std::size_t nextStart = 0;  // the character offset of the page after the one shown
  // The offsets of the pages shown so far, the most recent first.
  std::vector<std::size_t> shown{0};
};

// Draws as much of the text as fits, one line after another from CurrentY; a line ends at a
// CR (text after the last CR is not drawn). Returns the 1-based position of the CR that ended
// the line reaching past the bottom, or 0 when the whole text fitted.
std::size_t DrawCodePage(Surface& surface, std::string_view text);

// Draws one line at CurrentY: the code part in the window-text colour, the comment part (from
// its "'") in dark green after it.
void DrawCodeLine(Surface& surface, std::string_view code, std::string_view comment);

// The first page, with the frame, keeping the area's colour and font; offers Next Page when
// the code goes on.
void ShowFirstCodePage(Application& app, CodePages& pages);
// The Next Page command.
void ShowNextCodePage(Application& app, CodePages& pages);
// The Previous Page command; from the second page it shows the first.
void ShowPreviousCodePage(Application& app, CodePages& pages);

// The Code view command: prepares the window's code area and shows the first page, or says
// that the system lacks the memory to display the code.
void ShowCodeView(Application& app, CodePages& pages);

}  // namespace quorva
