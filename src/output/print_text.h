// Printing a text of Basic code line by line, comments in italics, over as many pages as it
// needs.
#pragma once

#include <string_view>

#include "output/print_job.h"
#include "platform/printer.h"

namespace quorva {

// Prints the text; lines end at LF, CR is ignored. A comment starts at the first apostrophe
// outside a string literal. A line too wide for the page is cut where it fits (after a blank
// when one is near) and the rest goes on the next line after a continuation mark, indented,
// as often as needed, so that nothing is lost at the paper's edge (a comment's rest printed
// as a comment). A new page starts when CurrentY reaches the bottom limit. False when the job
// was cancelled (tested after every line with a comment and every page break).
bool PrintTextPages(PrintJob& job, std::string_view text);

// Prints one line at CurrentY: the code part bold, the comment part italic after it.
void PrintLineOnPaper(Printer& printer, std::string_view code, std::string_view comment);
// The same, starting at left instead of the page's left edge.
void PrintLineAt(Printer& printer, std::string_view code, std::string_view comment, float left);

}  // namespace quorva
