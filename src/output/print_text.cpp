#include "output/print_text.h"

#include <algorithm>
#include <string>

#include "basic/text.h"

namespace quorva {

namespace {

// The blanks a printed comment stands after the code: 8 for a lone Tab, 12 for a line that
// begins with one, as far again as each further Tab moves the code on, else 1.
std::size_t CodeIndent(const std::string& code, int tabBlanks) {
  if (code == "\t")
    return 8;
  const std::size_t tabs = std::min(code.find_first_not_of(Tab), code.size());
  return tabs == 0 ? 1 : 12 + (tabs - 1) * static_cast<std::size_t>(tabBlanks);
}

// How far from the left edge a line reaches when PrintLineOnPaper prints it: the code bold,
// the comment italic where the code's indent puts it. (A Tab prints as a move to the next tab
// stop but measures nothing, so the code's own width would fall short of it.)
float PrintedWidth(Printer& printer, std::string_view codePart, std::string_view commentPart) {
  const std::string code = Trim(codePart);
  const std::string comment = Trim(commentPart);
  const bool bold = printer.FontBold();
  const bool italic = printer.FontItalic();
  float width = 0;
  if (!code.empty()) {
    printer.SetFontBold(true);
    printer.SetFontItalic(false);
    width = printer.TextWidth(std::string(CodeIndent(code, printer.TabBlanks()), ' ') + code);
  }
  if (!comment.empty()) {
    printer.SetFontBold(false);
    printer.SetFontItalic(true);
    width += printer.TextWidth(comment);
  }
  printer.SetFontBold(bold);
  printer.SetFontItalic(italic);
  return width;
}

// The number of characters of code + comment that the longest line fitting in the width
// keeps; at least one, so that every line makes progress.
std::size_t FittingLength(Printer& printer, const std::string& code, const std::string& comment,
                          float width) {
  const auto fitsWith = [&](std::size_t length) {
    if (length <= code.size())
      return PrintedWidth(printer, std::string_view(code).substr(0, length), "") <= width;
    return PrintedWidth(printer, code, std::string_view(comment).substr(0, length - code.size())) <=
           width;
  };
  std::size_t fits = 1;
  std::size_t tooLong = code.size() + comment.size() + 1;
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    if (fitsWith(middle))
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
    if (hasComment && PrintedWidth(printer, code, comment) > printer.ScaleWidth()) {
      const std::size_t cut = code.size() + comment.size() -
                              FittingLength(printer, code, comment, printer.ScaleWidth());
      next = BackOverCollected(text, i, cut);
      if (cut <= comment.size()) {
        comment.resize(comment.size() - cut);
        continuation = true;
      } else {
        code.resize(code.size() - (cut - comment.size()));
        comment.clear();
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
    const std::size_t indent = CodeIndent(code, printer.TabBlanks());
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
