// The inventory of a picked form: which of its controls can be converted, and how each one is
// named for the selection.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/application.h"
#include "platform/lines.h"

namespace quorva {

// A form file (or its work copy) read once for a whole operation: its lines, marked by the
// keyword their trimmed text begins with, and where each container's block starts once it has
// been looked for.
class FormLines {
 public:
  enum class Kind : unsigned char { Other, Begin, End, Sub };

  // A line is a Begin, End or Sub line when its trimmed text begins with BEGIN, END or "SUB "
  // (ignoring case).
  explicit FormLines(LineReader lines);

  // A reader over the lines; copies share them.
  const LineReader& Reader() const { return lines_; }
  std::string_view LineAt(std::size_t position) const { return lines_.LineAt(position); }
  std::size_t Size() const { return lines_.LineCount(); }
  Kind KindAt(std::size_t position) const;
  // The position of the first Begin, End or Sub line at or after from; Size() when none is.
  // Walks that skip the other lines see what a walk over every line sees.
  std::size_t NextMarked(std::size_t from) const;
  // The trimmed text after the first five characters of the trimmed line at position (the
  // type and name of a Begin line); valid while this object lives.
  std::string_view BeginRest(std::size_t position) const;
  // The position of the first line inside the container's block (after its Index line for an
  // array element), or nothing when there is no such block; looked up once per entry.
  std::optional<std::size_t> BlockStart(const std::string& container);
  // The depth, inside the block whose first line is at start, of the first Begin line whose
  // BeginRest is rest; nothing when the block ends first. Each block is walked once.
  std::optional<int> FirstDepth(std::size_t start, std::string_view rest);
  // The position in containers of the first one whose block (BlockStart) has rest's first
  // Begin line at depth 0 (FirstDepth), or nothing when none has. The answers for every rest
  // are found together at the first call: each call must pass the same containers.
  std::optional<std::size_t> FirstDirectContainer(const std::vector<std::string>& containers,
                                                  std::string_view rest);

 private:
  using Depths = std::unordered_map<std::string_view, int>;
  // The first depth of each BeginRest inside the block whose first line is at start.
  const Depths& DepthsInBlock(std::size_t start);

  LineReader lines_;
  // Lines are marked as the walks reach them, which is seldom the whole code section.
  mutable std::vector<Kind> kinds_;          // of the lines up to the furthest one asked about
  mutable std::vector<std::size_t> marked_;  // positions of those not Other, ascending
  mutable std::size_t hint_ = 0;             // index in marked_ of the last one returned
  std::map<std::string, std::optional<std::size_t>> blockStarts_;
  std::map<std::size_t, Depths> firstDepths_;
  // The first Begin line of each BeginRest among the marked lines before beginScan_.
  std::unordered_map<std::string_view, std::size_t> firstBegins_;
  std::size_t beginScan_ = 0;
  std::optional<std::unordered_map<std::string_view, std::size_t>> directContainers_;
};

// Builds the inventory of the picked form (projectDir + formFile), whose containers and work
// copy are in the conversion state: offeredControls (sorted by character codes), the picture
// boxes' AutoRedraw lines and hasArrayedControls, which the caller clears for a new form; the
// arrayed controls file is written when the form has arrayed controls. The selection dialog
// then lists offeredControls under the label "FORM: " + formFile. An unopenable form file or
// work copy ends the program.
void BuildInventory(Application& app);

// The entries BuildInventory offers for the form at formPath, read where it lies: no work copy
// and no arrayed controls file are made, and the conversion state stays as it is.
std::vector<std::string> ListConvertibleControls(Application& app, const std::string& formPath);

// The entry of a Label, Line or Shape control (rest: its Begin line's type and name, index:
// its Index value or empty) as the containers of the work copy qualify it, or empty when its
// direct container is not a picture box. Sets hasArrayedControls for an array element and records
// the AutoRedraw line of a picture box holding it.
std::string QualifyControl(Application& app, FormLines& workCopy, const std::string& rest,
                           const std::string& index);

// Names and writes the arrayed controls file: one block for each array element among the first
// count entries of offeredControls. The form file is read once, when the first element needs
// it. A file that cannot be written or a form file that cannot be read ends the program.
void WriteArrayedControlsFile(Application& app, std::size_t count);

}  // namespace quorva
