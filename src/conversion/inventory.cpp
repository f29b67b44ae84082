#include "conversion/inventory.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "basic/procedure_words.h"
#include "basic/text.h"
#include "basic/val.h"
#include "conversion/routine_names.h"
#include "formfile/containers.h"
#include "formfile/control_block.h"
#include "formfile/form_open.h"
#include "formfile/unique_file_name.h"

namespace quorva {

namespace {

constexpr std::string_view kWriteFailure = "Not able to write the arrayed controls file.";

// The text without leading and trailing blanks, as Trim gives it, without a copy.
std::string_view TrimmedView(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

FormLines::Kind KindOf(std::string_view line) {
  // Most lines are told apart at their first character.
  const std::string_view text = LTrimView(line);
  if (text.empty())
    return FormLines::Kind::Other;
  if (const char first = UpperChar(text.front()); first != 'B' && first != 'E' && first != 'S')
    return FormLines::Kind::Other;
  const std::string_view trimmed = TrimmedView(text);
  if (StartsWithIgnoreCase(trimmed, "BEGIN"))
    return FormLines::Kind::Begin;
  if (StartsWithIgnoreCase(trimmed, "END"))
    return FormLines::Kind::End;
  if (StartsWithIgnoreCase(trimmed, "SUB "))
    return FormLines::Kind::Sub;
  return FormLines::Kind::Other;
}

// The depth, inside the container's block starting at start, of the first Begin line that
// names the control (for an array element: whose Index is index); nothing when the block
// ends first. A same-named block with another Index counts as a nested block.
std::optional<int> CandidateDepth(FormLines& lines, std::size_t start, const std::string& rest,
                                  const std::string& index) {
  if (index.empty())
    return lines.FirstDepth(start, rest);
  LineReader reader = lines.Reader();
  int depth = 0;
  for (std::size_t i = lines.NextMarked(start); i < lines.Size(); i = lines.NextMarked(i + 1)) {
    switch (lines.KindAt(i)) {
      case FormLines::Kind::Begin:
        if (lines.BeginRest(i) == rest) {
          if (index.empty())
            return depth;
          reader.Seek(i + 1);
          const std::string found = Trim(StripParentheses(ReadIndexAhead(reader)));
          i = reader.Position() - 1;  // the lines read ahead are passed over
          if (found == index)
            return depth;
        }
        ++depth;
        break;
      case FormLines::Kind::End:
        if (--depth < 0)
          return std::nullopt;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

// The text before the first blank and the trimmed text after it ("Label Label1").
std::pair<std::string, std::string> TypeAndName(const std::string& rest) {
  const std::size_t blank = rest.find(' ');
  if (blank == std::string::npos)
    return {rest, {}};
  return {rest.substr(0, blank), Trim(rest.substr(blank + 1))};
}

// Appends the element's block, when the form has it, as the arrayed controls file holds it:
// the Begin line with the entry's index, then the block's lines as they are, each ending in
// CR LF. The search ends at the first Sub line.
void AppendElementBlock(std::string& text, const FormLines& form, const std::string& entry) {
  const std::size_t open = entry.rfind('(');
  if (open == std::string::npos)
    return;
  const std::string indexPart = entry.substr(open);
  const std::string namePart = ControlKey(StripContainerQualifier(entry.substr(0, open)));
  LineReader reader = form.Reader();
  for (std::size_t i = form.NextMarked(0); i < form.Size(); i = form.NextMarked(i + 1)) {
    const FormLines::Kind kind = form.KindAt(i);
    if (kind == FormLines::Kind::Sub)
      break;
    if (kind != FormLines::Kind::Begin ||
        !EqualsIgnoreCase(ControlKey(form.BeginRest(i)), namePart))
      continue;
    reader.Seek(i + 1);
    const std::string block = ReadControlBlock(reader);
    const std::size_t end = reader.Position();
    if (Trim(ControlIndexSuffix(block)) == indexPart) {
      text += Trim(form.LineAt(i)) + indexPart + "\r\n";
      for (std::size_t j = i + 1; j < end; ++j)
        text += std::string(form.LineAt(j)) + "\r\n";
      return;
    }
    i = end - 1;  // the block read is passed over
  }
}

// WriteArrayedControlsFile over the form's lines when the caller has read them already.
void WriteArrayedControls(Application& app, std::size_t count, std::optional<FormLines> form) {
  ConversionState& state = app.conversion;
  Files& files = app.platform.files;
  const std::string& dir = app.project.projectDir;
  state.arrayedControlsFile =
      StripLineBreaks(dir + MakeUniqueFileName(files, dir, state.formPrefix, ".TMP"));
  const std::string& path = state.arrayedControlsFile;
  files.RemoveFile(path);  // a missing file is not an error
  files.MarkUnfinished(path);
  FileResult<std::unique_ptr<OutputFile>> file = files.OpenOutput(path, WriteMode::Replace);
  if (!file.ok())
    EndForUnopenableFile(app.platform, file.error, kWriteFailure, path);
  // The text is written at once: line by line, each write would reach the disk on its own.
  std::string text;
  const std::size_t entries = std::min(count, state.offeredControls.size());
  for (std::size_t i = 0; i < entries; ++i) {
    const std::string& entry = state.offeredControls[i];
    if (entry.empty() || entry.back() != ')')
      continue;
    if (!form)
      form.emplace(OpenFormFileOrEnd(app.platform, dir + app.project.formFile));
    AppendElementBlock(text, *form, entry);
  }
  FileError error = file.value->Write(text);
  const FileError closeError = file.value->Close();
  if (error == FileError::None)
    error = closeError;
  if (error != FileError::None)
    EndForUnopenableFile(app.platform, error, kWriteFailure, path);
}

}  // namespace

FormLines::FormLines(LineReader lines) : lines_(std::move(lines)) {}

FormLines::Kind FormLines::KindAt(std::size_t position) const {
  while (kinds_.size() <= position) {
    const Kind kind = KindOf(LineAt(kinds_.size()));
    if (kind != Kind::Other)
      marked_.push_back(kinds_.size());
    kinds_.push_back(kind);
  }
  return kinds_[position];
}

std::size_t FormLines::NextMarked(std::size_t from) const {
  // A walk asks for the line after the one it was given last: try the next marked one first.
  const std::size_t next = hint_ + 1;
  if (next < marked_.size() && marked_[hint_] < from && marked_[next] >= from) {
    hint_ = next;
    return marked_[next];
  }
  const auto known = std::lower_bound(marked_.begin(), marked_.end(), from);
  if (known != marked_.end()) {
    hint_ = static_cast<std::size_t>(known - marked_.begin());
    return *known;
  }
  // Every line already marked from there on is Other.
  for (std::size_t i = std::max(from, kinds_.size()); i < Size(); ++i) {
    if (KindAt(i) != Kind::Other) {
      hint_ = marked_.size() - 1;
      return i;
    }
  }
  return Size();
}

const FormLines::Depths& FormLines::DepthsInBlock(std::size_t start) {
  auto [depths, isNew] = firstDepths_.try_emplace(start);
  if (isNew) {
    // The block is walked once: each name keeps the depth of its first Begin line.
    int depth = 0;
    for (std::size_t i = NextMarked(start); i < Size(); i = NextMarked(i + 1)) {
      const Kind kind = KindAt(i);
      if (kind == Kind::Begin) {
        depths->second.try_emplace(BeginRest(i), depth);
        ++depth;
      } else if (kind == Kind::End && --depth < 0) {
        break;
      }
    }
  }
  return depths->second;
}

std::optional<int> FormLines::FirstDepth(std::size_t start, std::string_view rest) {
  const Depths& depths = DepthsInBlock(start);
  const auto found = depths.find(rest);
  if (found == depths.end())
    return std::nullopt;
  return found->second;
}

std::optional<std::size_t> FormLines::FirstDirectContainer(
    const std::vector<std::string>& containers, std::string_view rest) {
  if (!directContainers_) {
    // Asked of every control, so the whole answer is built at once: each rest keeps the first
    // container that holds it directly.
    directContainers_.emplace();
    for (std::size_t c = 0; c < containers.size(); ++c) {
      const std::optional<std::size_t> start = BlockStart(containers[c]);
      if (!start)
        continue;
      for (const auto& [name, depth] : DepthsInBlock(*start)) {
        if (depth == 0)
          directContainers_->try_emplace(name, c);
      }
    }
  }
  const auto found = directContainers_->find(rest);
  if (found == directContainers_->end())
    return std::nullopt;
  return found->second;
}

std::string_view FormLines::BeginRest(std::size_t position) const {
  const std::string_view trimmed = TrimmedView(LineAt(position));
  return TrimmedView(trimmed.substr(std::min<std::size_t>(5, trimmed.size())));
}

std::optional<std::size_t> FormLines::BlockStart(const std::string& container) {
  auto [cached, isNew] = blockStarts_.try_emplace(container);
  if (!isNew)
    return cached->second;
  // An element of a control array is listed with its index: its block is the one with the
  // base name whose Index has the same value.
  const bool element = container.find(')') != std::string::npos;
  const std::size_t open = std::min(container.find('('), container.size());
  const std::string_view base = element ? std::string_view(container).substr(0, open) : container;
  if (!element) {
    // The first Begin line of the name: the walk goes on from where the last one stopped,
    // keeping the first line of each name it passes.
    if (const auto known = firstBegins_.find(base); known != firstBegins_.end())
      return cached->second = known->second + 1;
    for (std::size_t i = NextMarked(beginScan_); i < Size(); i = NextMarked(i + 1)) {
      beginScan_ = i + 1;
      if (KindAt(i) != Kind::Begin)
        continue;
      const std::string_view rest = BeginRest(i);
      firstBegins_.try_emplace(rest, i);
      if (rest == base)
        return cached->second = i + 1;
    }
    beginScan_ = Size();
    return std::nullopt;
  }
  const double wanted = Val(StripParentheses(std::string_view(container).substr(open)));
  LineReader reader = lines_;
  for (std::size_t i = NextMarked(0); i < Size(); i = NextMarked(i + 1)) {
    if (KindAt(i) != Kind::Begin || BeginRest(i) != base)
      continue;
    reader.Seek(i + 1);
    const double found = Val(ReadIndexAhead(reader));
    if (found == wanted)
      return cached->second = reader.Position();
    i = reader.Position() - 1;  // the lines read ahead are passed over
  }
  return std::nullopt;
}

std::string QualifyControl(Application& app, FormLines& workCopy, const std::string& rest,
                           const std::string& index) {
  ConversionState& state = app.conversion;
  if (!index.empty())
    state.hasArrayedControls = true;
  const std::string suffix = index.empty() ? std::string() : "(" + index + ")";
  // The first container that holds the control directly: a control found deeper down sits in
  // a nested container, which has its own turn.
  std::optional<std::size_t> direct;
  if (index.empty()) {
    direct = workCopy.FirstDirectContainer(state.containers, rest);
  } else {
    for (std::size_t c = 0; c < state.containers.size() && !direct; ++c) {
      const std::optional<std::size_t> start = workCopy.BlockStart(state.containers[c]);
      if (!start)
        continue;
      const std::optional<int> depth = CandidateDepth(workCopy, *start, rest, index);
      if (depth && *depth == 0)
        direct = c;
    }
  }
  if (direct) {
    const std::string& container = state.containers[*direct];
    const auto [containerType, boxName] = TypeAndName(container);
    if (UCase(containerType) != "PICTUREBOX")
      return {};
    const std::string prefix = Tab + boxName + ".";
    if (state.pictureAutoRedrawLines.find(prefix) == std::string::npos)
      state.pictureAutoRedrawLines += prefix + "AutoRedraw = True" + std::string(LB);
    const auto [type, name] = TypeAndName(rest);
    return type + " " + boxName + "." + name + suffix;
  }
  return rest + suffix;
}

void WriteArrayedControlsFile(Application& app, std::size_t count) {
  WriteArrayedControls(app, count, std::nullopt);
}

namespace {

// A Sub or Function line. Visual Basic 4 to 6 procedures may be Private, Public or Friend:
// words Visual Basic 3 has not, so that its forms stop where they always did.
bool IsProcedureHeader(std::string_view trimmed) {
  const std::string_view text = WithoutProcedureWords(trimmed);
  return StartsWithIgnoreCase(text, "SUB ") || StartsWithIgnoreCase(text, "FUNCTION ");
}

// The entries of the form's convertible controls, in the form's order, qualified by the
// containers of the conversion state as the file at workCopyPath holds them.
std::vector<std::string> CollectEntries(Application& app, LineReader& form,
                                        const std::string& workCopyPath) {
  ConversionState& state = app.conversion;
  std::optional<FormLines> workCopy;  // read when the first control needs its container
  std::vector<std::string> entries;
  std::string line;
  while (form.ReadLine(line)) {
    const std::string trimmed = Trim(line);
    // The code section's Begin lines are not controls.
    if (IsProcedureHeader(trimmed))
      break;
    if (!StartsWithIgnoreCase(trimmed, "BEGIN"))
      continue;
    const std::string rest = Trim(Mid(trimmed, 6));
    // A custom control whose type only begins as these do (LabelPanel) is none of them:
    // converting it would drop it, and the controls it holds, from the new form.
    if (!IsLabelLineOrShape(rest))
      continue;
    // A type of another library than Visual Basic's own (LabelLib.Fancy) is no label, line or
    // shape; Visual Basic 3's types have no library.
    if (rest.substr(0, rest.find(' ')).find('.') != std::string::npos)
      continue;
    const std::string index = Trim(StripParentheses(ReadIndexAhead(form)));
    std::string entry;
    if (!state.containers.empty()) {
      if (!workCopy)
        workCopy.emplace(OpenFormFileOrEnd(app.platform, workCopyPath));
      entry = Trim(QualifyControl(app, *workCopy, rest, index));
    } else if (!index.empty()) {
      entry = rest + "(" + index + ")";
      state.hasArrayedControls = true;
    } else {
      entry = rest;
    }
    if (!entry.empty())
      entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

void BuildInventory(Application& app) {
  ConversionState& state = app.conversion;
  LineReader form = OpenFormFileOrEnd(app.platform, app.project.projectDir + app.project.formFile);
  state.offeredControls = CollectEntries(app, form, state.workFormFile);
  // The arrayed controls file follows the order of the form.
  if (state.hasArrayedControls)
    WriteArrayedControls(app, state.offeredControls.size(), FormLines(form));
  SortByCharacterCodes(state.offeredControls);
}

std::vector<std::string> ListConvertibleControls(Application& app, const std::string& formPath) {
  // A conversion state of its own, so that nothing of the one in use changes.
  NoMainWindow window;
  Application scratch(app.platform, window);
  scratch.project = app.project;
  scratch.conversion.containers = ScanContainers(app.platform, formPath);
  LineReader form = OpenFormFileOrEnd(app.platform, formPath);
  std::vector<std::string> entries = CollectEntries(scratch, form, formPath);
  SortByCharacterCodes(entries);
  return entries;
}

}  // namespace quorva
