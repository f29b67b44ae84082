#include "formfile/form_view.h"

#include <array>
#include <mutex>
#include <optional>

#include "basic/text.h"
#include "formfile/font_block.h"
#include "formfile/frx_text.h"
#include "formfile/property_block.h"
#include "versions/visual_basic_version.h"

namespace quorva {

namespace {

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string At(std::string_view path, std::size_t line) {
  return std::string(FileNameOf(path)) + ", line " + std::to_string(line + 1) + ": ";
}

// A line of the form's head that names an ActiveX control library: Object = ...
bool IsObjectLine(std::string_view text) {
  if (!StartsWithIgnoreCase(text, "OBJECT"))
    return false;
  const std::string_view rest = LTrimView(text.substr(6));
  return !rest.empty() && rest.front() == '=';
}

// An attribute line (Attribute VB_Name = ...), blanks before it or not. Looked at for every
// code line: most lines begin with a letter other than A, and are passed over at that.
bool IsAttributeLine(std::string_view line) {
  std::size_t first = 0;
  while (first < line.size() && line[first] == ' ')
    ++first;
  if (first == line.size() || (line[first] != 'A' && line[first] != 'a'))
    return false;
  return StartsWithIgnoreCase(line.substr(first), "ATTRIBUTE VB_");
}

// A control's Begin line; a property of that name has an "=".
bool IsBeginLine(std::string_view text) {
  return StartsWithIgnoreCase(text, "BEGIN ") && text.find('=') == std::string_view::npos;
}

// A control's End line: END alone or before a blank or a comment; a property of that name
// has an "=".
bool IsEndLine(std::string_view text) {
  return StartsWithIgnoreCase(text, "END") &&
         (text.size() == 3 || text[3] == ' ' || text[3] == '\'' || text[3] == '\t') &&
         text.find('=') == std::string_view::npos;
}

// A property line whose name begins with Begin or End.
bool IsPropertyNamedLikeABlockLine(std::string_view text) {
  return (StartsWithIgnoreCase(text, "BEGIN") || StartsWithIgnoreCase(text, "END")) &&
         text.find('=') != std::string_view::npos;
}

// Where the type of a Begin line begins when its library is VB (Begin VB.Label lblX).
std::optional<std::size_t> OwnLibraryType(std::string_view line) {
  const std::size_t begin = line.size() - LTrimView(line).size();
  const std::size_t type = line.find_first_not_of(' ', begin + 5);
  if (type != std::string_view::npos && StartsWithIgnoreCase(line.substr(type), "VB."))
    return type;
  return std::nullopt;
}

// A Begin line without the library of its type when that is VB (Begin VB.Label lblX).
void AppendBeginLine(std::string& out, std::string_view line) {
  if (const std::optional<std::size_t> type = OwnLibraryType(line)) {
    out += line.substr(0, *type);
    out += line.substr(*type + 3);
  } else {
    out += line;
  }
}

// Builds the view line by line: the lines it keeps as they are stay where the file has them,
// and only the lines it changes are texts of its own.
class ViewBuilder {
 public:
  ViewBuilder(Files& files, const std::string& formPath, const LineReader& file)
      : path_(formPath),
        file_(file),
        frx_(files, formPath.substr(0, formPath.rfind('/') + 1)),
        out_(file, file.LineCount()) {}

  FormView Build() {
    const std::size_t count = file_.LineCount();
    int depth = 0;
    bool formStarted = false;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string_view line = file_.LineAt(i);
      const std::string_view text = LTrimView(line);
      if (formStarted && depth == 0) {
        CodeSection(i);
        break;
      }
      if (!formStarted && IsObjectLine(text))
        continue;
      if (BeginsPropertyBlock(text)) {
        if (!PropertyBlock(i))
          return {{}, error_};
        continue;
      }
      if (IsBeginLine(text)) {
        ++depth;
        formStarted = true;
        if (OwnLibraryType(line)) {
          std::string begin;
          AppendBeginLine(begin, line);
          out_.AddLine(begin);
        } else {
          out_.AddLineOf(i);
        }
        continue;
      }
      if (IsEndLine(text)) {
        --depth;
      } else if (IsPropertyNamedLikeABlockLine(text)) {
        // An ActiveX control's property such as EndDate or BeginTime: no reader needs it, and
        // the scans, which tell a control's Begin and End by the line's first letters as
        // Visual Basic 3's forms allow, would take it for one.
        continue;
      } else if (const std::optional<std::size_t> start = FrxTextStart(line)) {
        if (!FrxText(i, line, *start))
          return {{}, error_};
        continue;
      }
      out_.AddLineOf(i);
    }
    return {out_.Build(), {}};
  }

 private:
  // The code section, from its first line: every line but the attributes that Visual Basic 3
  // never wrote. The lines after the last attribute are the file's own, shared as they are.
  void CodeSection(std::size_t first) {
    const std::size_t count = file_.LineCount();
    std::size_t shared = first;
    for (std::size_t i = first; i < count; ++i) {
      if (IsAttributeLine(file_.LineAt(i)))
        shared = i + 1;
    }
    for (std::size_t i = first; i < shared; ++i) {
      if (!IsAttributeLine(file_.LineAt(i)))
        out_.AddLineOf(i);
    }
    out_.AddLinesFrom(shared);
  }

  // The block whose BeginProperty line is at position: a Font block's lines, nothing for any
  // other. Leaves position at the block's EndProperty line.
  bool PropertyBlock(std::size_t& position) {
    const std::size_t first = position;
    const std::string_view begin = file_.LineAt(first);
    const bool font = EqualsIgnoreCase(PropertyBlockName(begin), "FONT");
    FontBlock fontBlock;
    int depth = 1;
    for (std::size_t i = first + 1; i < file_.LineCount(); ++i) {
      const std::string_view line = file_.LineAt(i);
      const std::string_view text = LTrimView(line);
      if (BeginsPropertyBlock(text)) {
        ++depth;
      } else if (EndsPropertyBlock(text)) {
        if (--depth == 0) {
          if (font) {
            std::string lines;
            fontBlock.AppendLines(lines, begin.substr(0, begin.size() - LTrimView(begin).size()));
            out_.AddText(lines);
          }
          position = i;
          return true;
        }
      } else if (IsBeginLine(text) || IsEndLine(text)) {
        // A control's lines: the block was never closed.
        break;
      } else if (font && depth == 1) {
        fontBlock.Read(text);
      }
    }
    error_ = At(path_, first) + "the property block " + std::string(PropertyBlockName(begin)) +
             " has no EndProperty.";
    return false;
  }

  // A property whose text is in the .frx, written as a Basic string.
  bool FrxText(std::size_t position, std::string_view line, std::size_t start) {
    const std::string_view value = TrimView(line.substr(start));
    const std::string property(TrimView(line.substr(0, line.find('='))));
    std::string why;
    const std::optional<FrxReference> reference = ParseFrxReference(value);
    std::optional<std::string> text;
    if (!reference)
      why = "not a file name and an offset";
    else
      text = frx_.Text(*reference, why);
    if (!text) {
      error_ = At(path_, position) + "the text of " + property + " cannot be read from " +
               (reference ? reference->fileName : std::string(value)) + " (" + why + ").";
      return false;
    }
    std::string written(line.substr(0, start));
    written += BasicTextExpression(*text);
    out_.AddLine(written);
    return true;
  }

  const std::string& path_;
  const LineReader& file_;
  FrxFiles frx_;
  LineReaderBuilder out_;
  std::string error_;
};

}  // namespace

std::string BeginLineInView(std::string_view line) {
  std::string out;
  if (IsBeginLine(LTrimView(line)))
    AppendBeginLine(out, line);
  else
    out = line;
  return out;
}

bool IsViewedForm(const LineReader& file) {
  if (file.LineCount() == 0)
    return false;
  const std::string_view first = file.LineAt(0);
  // A version line is short; a long first line (a binary form) is not looked at further.
  if (first.size() > 64)
    return false;
  const VisualBasicVersion* version = VersionOfFormLine(first);
  return version != nullptr && version->dialect == FormDialect::VisualBasic4To6;
}

FormDialect DialectOfForm(const LineReader& form) {
  return IsViewedForm(form) ? FormDialect::VisualBasic4To6 : FormDialect::VisualBasic3;
}

FormView MakeFormView(Files& files, const std::string& formPath, const LineReader& file) {
  return ViewBuilder(files, formPath, file).Build();
}

FormView CachedFormView(Files& files, const std::string& formPath, const LineReader& file) {
  // A kept entry holds its file's lines, so no other text read can take their place in memory:
  // the same first line's address is the same text.
  if (file.LineCount() == 0)
    return MakeFormView(files, formPath, file);
  // The view depends on the text and on the folder its .frx texts are read from: a copy of
  // the form beside it (the work copy) that caching files give the same text has the same view.
  const std::string directory = formPath.substr(0, formPath.rfind('/') + 1);
  struct Kept {
    LineReader file;
    std::string directory;
    FormView view;
  };
  static std::mutex mutex;
  static std::array<std::optional<Kept>, 4> kept;
  static std::size_t next = 0;
  const auto sameText = [&](const Kept& entry) {
    return entry.file.LineCount() == file.LineCount() &&
           entry.file.LineAt(0).data() == file.LineAt(0).data() && entry.directory == directory;
  };
  {
    const std::lock_guard<std::mutex> lock(mutex);
    for (const std::optional<Kept>& entry : kept) {
      if (entry && sameText(*entry))
        return entry->view;
    }
  }
  FormView view = MakeFormView(files, formPath, file);
  const std::lock_guard<std::mutex> lock(mutex);
  kept[next] = Kept{file, directory, view};
  next = (next + 1) % kept.size();
  return view;
}

}  // namespace quorva
