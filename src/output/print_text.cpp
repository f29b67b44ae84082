#include "output/print_text.h"

#include <string>

#include "basic/text.h"

namespace quorva {

namespace {

// The length of the longest beginning of the text that fits in the width; at least one
// character, so that every line makes progress.
std::size_t FittingLength(Printer& printer, const std::string& text, float width) {
  std::size_t fits = 1;
  std::size_t tooLong = text.size() + 1;
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    if (printer.TextWidth(std::string_view(text).substr(0, middle)) <= width)
      fits = middle;
    else
      tooLong = middle;
  }
  return fits;
}

// The position in text of the first of the last count characters collected before end (CRs
// are never collected).
std::size_t BackOverCollected(std::string_view text, std::size_t end, std::size_t count) {
  std::size_t position = end;
  while (count > 0 && position > 0) {
    --position;
    if (text[position] != '\r')
      --count;
  }
  return position;
}

}  // namespace

bool PrintTextPages(PrintJob& job, std::string_view text) {
  Printer& printer = job.printer;
  std::string code;
  std::string comment;
  bool inComment = false;
  std::size_t i = 0;
  while (i < text.size() || !code.empty() || !comment.empty()) {
    const bool atEnd = i >= text.size();
    const char c = atEnd ? '\n' : text[i];
    if (c == '\r') {
      ++i;
      continue;
    }
    if (c != '\n') {
      if (!inComment && c == '\'')
        inComment = true;
      (inComment ? comment : code) += c;
      ++i;
      continue;
    }
    const bool hasComment = !comment.empty();
    std::size_t next = i + 1;
    bool continuation = false;
    if (hasComment) {
      const std::string whole = code + comment;
      if (printer.TextWidth(whole) > printer.ScaleWidth()) {
        const std::size_t cut = whole.size() - FittingLength(printer, whole, printer.ScaleWidth());
        next = BackOverCollected(text, i, cut);
        if (cut <= comment.size()) {
          comment.resize(comment.size() - cut);
          continuation = true;
        } else {
          code.resize(code.size() - (cut - comment.size()));
          comment.clear();
        }
      }
    }
    PrintLineOnPaper(printer, code, comment);
    if (printer.CurrentY() >= job.bottomLimit) {
      StartNewPage(job);
      if (job.cancel.CheckCancelled())
        return false;
    }
    code.clear();
    comment.clear();
    // The rest of a cut comment is scanned as comment again, wherever its "'"s fall.
    inComment = continuation;
    if (hasComment && job.cancel.CheckCancelled())
      return false;
    i = next;
  }
  return true;
}

void PrintLineOnPaper(Printer& printer, std::string_view codePart, std::string_view commentPart) {
  const std::string code = Trim(codePart);
  const std::string comment = Trim(commentPart);
  printer.SetCurrentX(0);
  if (code.empty() && comment.empty()) {
    printer.Print(" ");
    return;
  }
  float top = printer.CurrentY();
  if (!code.empty()) {
    const std::size_t indent = code == "\t" ? 8 : code.front() == Tab ? 12 : 1;
    printer.SetFontBold(true);
    printer.SetFontItalic(false);
    top = printer.CurrentY();
    printer.Print(code);
    printer.SetCurrentX(printer.TextWidth(std::string(indent, ' ') + code));
  }
  if (!comment.empty()) {
    printer.SetFontBold(false);
    printer.SetFontItalic(true);
    if (!code.empty())
      printer.SetCurrentY(top);
    printer.Print(comment);
    printer.SetFontBold(true);
    printer.SetFontItalic(false);
  }
}

}  // namespace quorva
