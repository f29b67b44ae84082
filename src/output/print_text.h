// Printing a text of Basic code line by line, comments in italics, over as many pages as it
// needs.
#pragma once

#include <string_view>

#include "output/print_job.h"
#include "platform/printer.h"

namespace quorva {

// Prints the text; lines end at LF, CR is ignored. A line with a comment that is too wide for
// the page is cut where it fits and the rest goes on the next line (a comment's rest printed
// as a comment). A new page starts when CurrentY reaches the bottom limit. False when the job
// was cancelled (tested after every line with a comment and every page break).
bool PrintTextPages(PrintJob& job, std::string_view text);

// Prints one line at CurrentY: the code part bold, the comment part italic after it.
void PrintLineOnPaper(Printer& printer, std::string_view code, std::string_view comment);

}  // namespace quorva
