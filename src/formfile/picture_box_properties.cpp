#include "formfile/picture_box_properties.h"

#include "basic/text.h"
#include "basic/val.h"
#include "formfile/form_open.h"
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

bool StartsBlockOf(std::string_view line, const std::string& baseName) {
  // Most lines are not Begin lines: test without copying them.
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos)
    return false;
  const std::string_view text = std::string_view(line).substr(first);
  return (text[0] == 'B' || text[0] == 'b') && StartsWithIgnoreCase(text, "BEGIN PICTUREBOX") &&
         TrimView(text.substr(16)) == baseName;
}

}  // namespace

SurfaceProperties LoadPictureBoxProperties(Platform& platform, const std::string& workFormPath,
                                           const std::string& pictureBoxName) {
  BusyScope busy(platform.dialogs);
  return LoadPictureBoxProperties(platform.dialogs, OpenFormFileOrEnd(platform, workFormPath),
                                  pictureBoxName);
}

SurfaceProperties LoadPictureBoxProperties(Dialogs& dialogs, LineReader form,
                                           const std::string& pictureBoxName) {
  BusyScope busy(dialogs);
  const WantedBox wanted = ParseBoxName(pictureBoxName);
  SurfaceProperties surface;
  enum class State { Searching, InCandidate, InWantedBlock } state = State::Searching;
  // From the first line, looked at in place.
  for (const std::string_view line : form.LineViews()) {
    if (state == State::Searching) {
      if (StartsBlockOf(line, wanted.baseName)) {
        state = wanted.isElement ? State::InCandidate : State::InWantedBlock;
      }
      continue;
    }
    const std::string key = PropertyKey(line);
    if (!IsRecognisedKey(PictureBoxPropertyKeys(), key)) {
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
