#include "formfile/picture_box_properties.h"

#include <algorithm>

#include "basic/text.h"
#include "basic/val.h"
#include "formfile/form_open.h"
#include "formfile/form_view.h"
#include "formfile/property_line.h"
#include "formfile/surface_scan.h"

namespace quorva {

namespace {

struct WantedBox {
  std::string baseName;
  bool isElement = false;
  std::string index;  // the element's index, for an element
};

WantedBox ParseBoxName(const std::string& name) {
  const std::string trimmed = Trim(name);
  const auto open = trimmed.find('(');
  if (open == std::string::npos)
    return {trimmed, false, {}};
  return {trimmed.substr(0, open), true, Trim(StripParentheses(trimmed.substr(open)))};
}

constexpr std::string_view kBoxBegin = "BEGIN PICTUREBOX";

bool StartsBlockOf(std::string_view line, const std::string& baseName) {
  // Most lines are not Begin lines: test without copying them.
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos)
    return false;
  const std::string_view text = std::string_view(line).substr(first);
  return StartsWithIgnoreCase(text, kBoxBegin) &&
         TrimView(text.substr(kBoxBegin.size())) == baseName;
}

}  // namespace

SurfaceProperties LoadPictureBoxProperties(Platform& platform, const std::string& workFormPath,
                                           const std::string& pictureBoxName) {
  BusyScope busy(platform.dialogs);
  return LoadPictureBoxProperties(platform.dialogs, OpenFormFileOrEnd(platform, workFormPath),
                                  pictureBoxName);
}

std::size_t PictureBoxLines::NextBegin(std::size_t from) {
  const auto known = std::lower_bound(begins_.begin(), begins_.end(), from);
  if (known != begins_.end())
    return *known;
  const std::size_t count = form_.LineCount();
  while (scanned_ < count) {
    const std::size_t position = scanned_++;
    const std::string_view line = form_.LineAt(position);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos || !StartsWithIgnoreCase(line.substr(first), kBoxBegin))
      continue;
    begins_.push_back(position);
    if (position >= from)
      return position;
  }
  return count;
}

SurfaceProperties LoadPictureBoxProperties(Dialogs& dialogs, LineReader form,
                                           const std::string& pictureBoxName) {
  PictureBoxLines lines(std::move(form));
  return LoadPictureBoxProperties(dialogs, lines, pictureBoxName);
}

SurfaceProperties LoadPictureBoxProperties(Dialogs& dialogs, PictureBoxLines& form,
                                           const std::string& pictureBoxName) {
  BusyScope busy(dialogs);
  const WantedBox wanted = ParseBoxName(pictureBoxName);
  SurfaceProperties surface;
  enum class State { Searching, InCandidate, InWantedBlock } state = State::Searching;
  // From the first line, looked at in place.
  const LineReader& lines = form.Lines();
  const std::size_t count = lines.LineCount();
  const FormDialect dialect = DialectOfForm(lines);
  for (std::size_t i = 0; i < count; ++i) {
    if (state == State::Searching) {
      // Only a Begin PictureBox line can begin the block: the lines between are passed over.
      i = form.NextBegin(i);
      if (i < count && StartsBlockOf(lines.LineAt(i), wanted.baseName))
        state = wanted.isElement ? State::InCandidate : State::InWantedBlock;
      continue;
    }
    const std::string_view line = lines.LineAt(i);
    const std::string key = PropertyKey(line);
    if (EndsSurfaceProperties(dialect, PictureBoxPropertyKeys(), line, key)) {
      if (state == State::InWantedBlock)
        break;
      // A candidate that ends its properties without the wanted Index is another element.
      // The line may itself begin the next candidate (an element nested in this one).
      surface = {};
      state = StartsBlockOf(line, wanted.baseName) ? State::InCandidate : State::Searching;
      continue;
    }
    if (key == "INDEX    " && state == State::InCandidate) {
      if (Val(Trim(StripParentheses(ReadPropertyValue(line)))) == Val(wanted.index)) {
        state = State::InWantedBlock;
      } else {
        surface = {};
        state = State::Searching;
      }
      continue;
    }
    if (std::string* field = SurfaceField(surface, key, false))
      *field = ReadPropertyValue(line);
  }
  if (state != State::InWantedBlock)
    surface = {};
  return surface;
}

}  // namespace quorva
