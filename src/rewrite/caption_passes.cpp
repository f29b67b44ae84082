#include "rewrite/caption_passes.h"

#include <cstring>
#include <set>
#include <string_view>
#include <vector>

#include "basic/text.h"
#include "platform/line_ends.h"
#include "rewrite/basic_line_layout.h"
#include "rewrite/caption_line_rewrite.h"
#include "versions/visual_basic_version.h"

namespace quorva {

namespace {

// The text without its leading blanks and Tabs.
std::string_view LTrimTabs(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

void ShowPassFailure(Dialogs& dialogs, FileError error, std::string_view text) {
  dialogs.Message(std::string(ErrorText(error)) + std::string(LB) + std::string(LB) +
                  std::string(LB) + std::string(text));
}

// Writes lines to a pass's output, keeping the first error; later writes are skipped.
class PassOutput {
 public:
  explicit PassOutput(OutputFile& file) : file_(file) {}
  void Line(std::string_view text) {
    if (error_ == FileError::None)
      error_ = WriteLine(file_, text);
  }
  // Closes the file; the first error of the pass, or None.
  FileError Close() {
    const FileError closeError = file_.Close();
    return error_ != FileError::None ? error_ : closeError;
  }

 private:
  OutputFile& file_;
  FileError error_ = FileError::None;
};

}  // namespace

bool ReplaceCaptionReferences(Application& app, LineReader& input, OutputFile& output,
                              DiRoutines& routines, const CopiedLines* copied) {
  const std::vector<CaptionLabel> labels = CaptionLabels(app.conversion);
  app.conversion.convertedLabelNames.clear();
  std::vector<std::string_view> names;
  for (const CaptionLabel& label : labels)
    names.push_back(label.name);
  const NameSearch named(names);
  // Through the form's name (formPrefix without its ".") a name is the label itself.
  std::string_view formName = app.conversion.formPrefix;
  if (formName.ends_with('.'))
    formName.remove_suffix(1);
  CaptionLineRewriter rewriter(labels, named, formName);
  Declarations declarations(input, input.Position());
  rewriter.UseDeclarations(&declarations);
  PassOutput out(output);
  std::string routine;
  // Routines that declare di$ already (an earlier conversion's Dim, or the user's own): a
  // second Dim would be a duplicate definition.
  std::set<std::string> declaring;
  std::string lastRecorded;
  // Visual Basic 4 to 6 continue a statement on the next line after " _".
  const bool continues = app.project.version->continuesLines;
  const auto copiedLine = [&](std::size_t at) { return copied == nullptr || copied->IsCopied(at); };
  // The last line of the statement that begins at first: first itself unless it is continued.
  const auto statementLast = [&](std::size_t first) {
    std::size_t last = first;
    while (continues && last + 1 < input.LineCount() && EndsInContinuation(input.LineAt(last)))
      ++last;
    return last;
  };
  std::string joined;
  // Each line looked at in place, as the reader holds it.
  for (std::size_t position = input.Position(); position < input.LineCount(); ++position) {
    const std::string_view line = input.LineAt(position);
    input.Seek(position + 1);
    if (IsRoutineHeader(line)) {
      routine = line;
      out.Line(line);
      // A header continued over several lines is one header: its other lines stay as they are.
      for (const std::size_t last = statementLast(position); position < last;) {
        out.Line(input.LineAt(++position));
        input.Seek(position + 1);
      }
      continue;
    }
    if (!routine.empty() && EqualsIgnoreCase(TrimView(LTrimTabs(line)), "Dim di$"))
      declaring.insert(routine);
    // A statement continued over several lines of the user's is rewritten as one.
    if (const std::size_t last = statementLast(position);
        last > position && copiedLine(position) && !IsCommentLine(line)) {
      bool allCopied = true;
      joined.assign(line);
      for (std::size_t at = position + 1; at <= last; ++at) {
        allCopied = allCopied && copiedLine(at);
        joined += '\n';
        joined += input.LineAt(at);
      }
      if (allCopied) {
        const RewrittenLine rewritten =
            named.AnyIn(joined) ? rewriter.RewriteContinued(joined) : RewrittenLine{joined};
        if (rewritten.assignsDi && !routine.empty() && routine != lastRecorded) {
          routines.insert(routine);
          lastRecorded = routine;
        }
        const std::string_view text = rewritten.text;
        for (std::size_t start = 0;;) {
          const std::size_t lf = text.find('\n', start);
          out.Line(text.substr(start, lf == std::string_view::npos ? lf : lf - start));
          if (lf == std::string_view::npos)
            break;
          start = lf + 1;
        }
        position = last;
        input.Seek(position + 1);
        continue;
      }
    }
    // Generated code is left as written: its names are Quorva's own. So is a line that names
    // none of the labels, since each rewrite replaces a label's name (most lines are such).
    if (!copiedLine(position) || !named.AnyIn(line) || IsCommentLine(line)) {
      out.Line(line);
      continue;
    }
    const RewrittenLine rewritten = rewriter.Rewrite(line);
    // Recorded once per routine: most of its assignments follow one another.
    if (rewritten.assignsDi && !routine.empty() && routine != lastRecorded) {
      routines.insert(routine);
      lastRecorded = routine;
    }
    out.Line(rewritten.text);
  }
  for (const std::string& declared : declaring)
    routines.erase(declared);
  if (const FileError error = out.Close(); error != FileError::None) {
    ShowPassFailure(app.platform.dialogs, error,
                    "Problem encountered while trying to convert old code references to labels "
                    "that no longer exist");
    return false;
  }
  return true;
}

bool AddDimDi(Dialogs& dialogs, LineReader& input, OutputFile& output, DiRoutines& routines,
              CopiedLines* copied, bool continuesLines) {
  PassOutput out(output);
  // The origins of the output, built as it is written: inserting into copied per added line
  // would move all the lines after it each time.
  CopiedLines written;
  const std::size_t first = input.Position();
  if (copied != nullptr)
    written.AppendFrom(*copied, 0, first);
  std::string line;
  for (std::size_t position = first; input.ReadLine(line); position = input.Position()) {
    out.Line(line);
    if (copied != nullptr)
      written.AppendFrom(*copied, position, position + 1);
    const bool userLine = copied == nullptr || copied->IsCopied(position);
    if (userLine && IsRoutineHeader(line) && routines.contains(line)) {
      // The Dim follows the whole header, which may be continued over several lines.
      while (continuesLines && EndsInContinuation(line)) {
        position = input.Position();
        if (!input.ReadLine(line))
          break;
        out.Line(line);
        if (copied != nullptr)
          written.AppendFrom(*copied, position, position + 1);
      }
      out.Line("\tDim di$");
      if (copied != nullptr)
        written.Append(false, 1);
    }
  }
  if (copied != nullptr) {
    written.AppendFrom(*copied, input.Position(), copied->Size());
    *copied = std::move(written);
  }
  routines.clear();
  if (const FileError error = out.Close(); error != FileError::None) {
    ShowPassFailure(dialogs, error,
                    "Problem encountered while trying to add 'Dim di$' statement to routines that "
                    "require this new statement.");
    return false;
  }
  return true;
}

bool AddDimDiInPlace(std::string& text, std::size_t codeStart, std::size_t firstCodeLine,
                     DiRoutines& routines, CopiedLines* copied, bool continuesLines) {
  // Where each Dim goes: after the line break of a header line.
  std::vector<std::size_t> inserts;
  std::vector<std::size_t> insertLines;  // the header's line number
  std::size_t line = firstCodeLine;
  std::size_t start = codeStart;
  // Each CR is followed by an LF, and each LF follows a CR.
  bool crLfOnly = true;
  std::size_t cr = std::string::npos;
  bool inHeader = false;  // within a header that needs the Dim
  ForEachLineEndCharacter(std::string_view(text).substr(codeStart), [&](std::size_t at) {
    at += codeStart;
    if (text[at] == '\r') {
      crLfOnly = crLfOnly && cr == std::string::npos;
      cr = at;
      return;
    }
    if (!crLfOnly || at == 0 || cr != at - 1) {
      crLfOnly = false;
      return;
    }
    cr = std::string::npos;
    const std::string_view content(text.data() + start, at - 1 - start);
    const bool userLine = copied == nullptr || copied->IsCopied(line);
    if (!inHeader) {
      inHeader = userLine && !routines.empty() && IsRoutineHeader(content) &&
                 routines.contains(std::string(content));
    }
    // The Dim follows the whole header, which may be continued over several lines.
    if (inHeader && !(continuesLines && EndsInContinuation(content))) {
      inserts.push_back(at + 1);
      insertLines.push_back(line);
      inHeader = false;
    }
    start = at + 1;
    ++line;
  });
  // The last line ends in CR LF too.
  if (!crLfOnly || cr != std::string::npos || start != text.size())
    return false;
  routines.clear();
  if (inserts.empty())
    return true;
  constexpr std::string_view kDim = "\tDim di$\r\n";
  // Moved back from the end, each piece once, into the room made at the end.
  const std::size_t oldSize = text.size();
  text.resize(oldSize + inserts.size() * kDim.size());
  std::size_t to = text.size();
  std::size_t pieceEnd = oldSize;
  for (std::size_t i = inserts.size(); i-- > 0;) {
    const std::size_t piece = pieceEnd - inserts[i];
    to -= piece;
    std::memmove(text.data() + to, text.data() + inserts[i], piece);
    to -= kDim.size();
    std::memcpy(text.data() + to, kDim.data(), kDim.size());
    pieceEnd = inserts[i];
  }
  if (copied != nullptr) {
    CopiedLines written;
    std::size_t from = 0;
    for (const std::size_t header : insertLines) {
      written.AppendFrom(*copied, from, header + 1);
      written.Append(false, 1);
      from = header + 1;
    }
    written.AppendFrom(*copied, from, copied->Size());
    *copied = std::move(written);
  }
  return true;
}

}  // namespace quorva
