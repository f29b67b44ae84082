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

// Where a scanned line begins: a fresh line, or the rest of a line too wide for the page.
struct LineStart {
  bool inComment = false;  // the rest of a comment
  bool inString = false;   // the rest of code cut inside a string literal
  bool continued = false;
  float markerX = 0;  // where the continuation mark stands: below the wrapped line's text
  float left = 0;     // where the continuation's text starts
};

// The mark before the rest of a wrapped line (a right-pointing double angle quotation mark).
constexpr std::string_view kContinuationMark = "\xBB";
constexpr int kContinuationBlanks = 4;

// Where the text of a line's code starts on paper: after its leading Tabs' tab stops.
float TextStart(Printer& printer, const std::string& code) {
  const std::size_t tabs = std::min(code.find_first_not_of(Tab), code.size());
  return printer.TextWidth(std::string(tabs * static_cast<std::size_t>(printer.TabBlanks()), ' '));
}

// Where a too-wide line is cut: after the last blank of the part that fits when that keeps
// more than half of it, else where it stops fitting.
std::size_t CutAfter(const std::string& code, const std::string& comment, std::size_t fits) {
  const std::string line = code + comment;
  const std::size_t blank = line.find_last_of(' ', fits - 1);
  return blank != std::string::npos && blank + 1 > fits / 2 && blank + 1 < fits ? blank + 1 : fits;
}

bool OddQuotes(std::string_view code) {
  return std::count(code.begin(), code.end(), '"') % 2 == 1;
}

}  // namespace

bool PrintTextPages(PrintJob& job, std::string_view text) {
  Printer& printer = job.printer;
  std::string code;
  std::string comment;
  LineStart start;
  bool inComment = false;
  bool inString = false;
  std::size_t i = 0;
  while (i < text.size() || !code.empty() || !comment.empty()) {
    const bool atEnd = i >= text.size();
    const char c = atEnd ? '\n' : text[i];
    if (c == '\r') {
      ++i;
      continue;
    }
    if (c != '\n') {
      // A comment starts at the first apostrophe outside a string literal.
      if (!inComment && c == '"')
        inString = !inString;
      else if (!inComment && !inString && c == '\'')
        inComment = true;
      (inComment ? comment : code) += c;
      ++i;
      continue;
    }
    const bool hasComment = !comment.empty();
    std::size_t next = i + 1;
    LineStart following;
    // Every line is measured where it is printed; one too wide for the page goes on, after a
    // mark, on the next line, and the next one, until all of it is printed.
    const float room = printer.ScaleWidth() - start.left;
    if (PrintedWidth(printer, code, comment) > room) {
      const std::size_t total = code.size() + comment.size();
      const std::size_t kept = CutAfter(code, comment, FittingLength(printer, code, comment, room));
      if (kept < total) {
        const std::size_t cut = total - kept;
        next = BackOverCollected(text, i, cut);
        following.continued = true;
        following.markerX = start.continued ? start.markerX : TextStart(printer, code);
        following.left =
            following.markerX + printer.TextWidth(std::string(kContinuationBlanks, ' '));
        if (cut <= comment.size()) {
          comment.resize(comment.size() - cut);
          following.inComment = true;
        } else {
          code.resize(code.size() - (cut - comment.size()));
          comment.clear();
          following.inString = (start.inString != OddQuotes(code));
        }
      }
    }
    if (start.continued) {
      const float top = printer.CurrentY();
      printer.SetFontBold(true);
      printer.SetFontItalic(false);
      printer.SetCurrentX(start.markerX);
      printer.Print(kContinuationMark);
      printer.SetCurrentY(top);
      // The rest of a comment prints as a comment.
      if (start.inComment)
        PrintLineAt(printer, "", code + comment, start.left);
      else
        PrintLineAt(printer, code, comment, start.left);
    } else {
      PrintLineAt(printer, code, comment, 0);
    }
    if (printer.CurrentY() >= job.bottomLimit) {
      StartNewPage(job);
      if (job.cancel.CheckCancelled())
        return false;
    }
    code.clear();
    comment.clear();
    start = following;
    // The rest of a cut comment is scanned as comment again, wherever its "'"s fall; the rest
    // of code cut inside a string goes on inside it.
    inComment = following.inComment;
    inString = following.inString;
    if (hasComment && job.cancel.CheckCancelled())
      return false;
    i = next;
  }
  return true;
}

void PrintLineAt(Printer& printer, std::string_view codePart, std::string_view commentPart,
                 float left) {
  const std::string code = Trim(codePart);
  const std::string comment = Trim(commentPart);
  printer.SetCurrentX(left);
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
    printer.SetCurrentX(left + printer.TextWidth(std::string(indent, ' ') + code));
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

void PrintLineOnPaper(Printer& printer, std::string_view code, std::string_view comment) {
  PrintLineAt(printer, code, comment, 0);
}

}  // namespace quorva
