#include "host/send_keys.h"

#include <array>
#include <charconv>
#include <utility>

#include "basic/text.h"

namespace quorva {

namespace {

// SendKeys key names (upper case) and the X keysyms they press.
constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kNamedKeys{{
    {"BACKSPACE", "BackSpace"},
    {"BS", "BackSpace"},
    {"BKSP", "BackSpace"},
    {"BREAK", "Break"},
    {"CAPSLOCK", "Caps_Lock"},
    {"DEL", "Delete"},
    {"DELETE", "Delete"},
    {"DOWN", "Down"},
    {"END", "End"},
    {"ENTER", "Return"},
    {"ESC", "Escape"},
    {"HELP", "Help"},
    {"HOME", "Home"},
    {"INS", "Insert"},
    {"INSERT", "Insert"},
    {"LEFT", "Left"},
    {"NUMLOCK", "Num_Lock"},
    {"PGDN", "Page_Down"},
    {"PGUP", "Page_Up"},
    {"PRTSC", "Print"},
    {"RIGHT", "Right"},
    {"SCROLLLOCK", "Scroll_Lock"},
    {"TAB", "Tab"},
    {"UP", "Up"},
    {"CLEAR", "Clear"},
}};

std::optional<std::string> NamedKey(std::string_view name) {
  const std::string upper = UCase(name);
  for (const auto& [sendKeysName, keysym] : kNamedKeys) {
    if (upper == sendKeysName)
      return std::string(keysym);
  }
  // F1 to F16.
  if (upper.size() >= 2 && upper.size() <= 3 && upper[0] == 'F') {
    int number = 0;
    const auto [end, error] =
        std::from_chars(upper.data() + 1, upper.data() + upper.size(), number);
    if (error == std::errc() && end == upper.data() + upper.size() && number >= 1 && number <= 16)
      return upper;
  }
  return std::nullopt;
}

// What one pair of braces names, and how many times.
struct BracedKey {
  KeyStroke stroke;
  int count = 1;
};

// The contents of "{...}": one character (which may itself be "{" or "}"), a key name, or
// either followed by a blank and a repeat count.
std::optional<BracedKey> ParseBraced(std::string_view content) {
  BracedKey result;
  std::string_view name = content;
  if (content.size() > 2) {
    const std::size_t blank = content.rfind(' ');
    if (blank != std::string_view::npos && blank > 0 && blank + 1 < content.size()) {
      const std::string_view digits = content.substr(blank + 1);
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), result.count);
      if (error == std::errc() && end == digits.data() + digits.size()) {
        if (result.count < 0)
          return std::nullopt;
        name = content.substr(0, blank);
      }
    }
  }
  if (name.size() == 1) {
    result.stroke.character = name[0];
  } else if (std::optional<std::string> key = NamedKey(name)) {
    result.stroke.key = std::move(*key);
  } else {
    return std::nullopt;
  }
  return result;
}

// Bounds that no real keystroke text comes near, so that a malformed one cannot exhaust the
// stack or the memory.
constexpr int kMaxGroupDepth = 64;
constexpr int kMaxRepeatedKeys = 100000;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Reads keys up to the end of the text, or up to the ")" that closes a group.
  bool Sequence(unsigned held, bool inGroup, int depth = 0) {
    unsigned pending = 0;  // modifiers waiting for their key
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      switch (c) {
        case '+':
          pending |= Shift;
          continue;
        case '^':
          pending |= Control;
          continue;
        case '%':
          pending |= Alt;
          continue;
        case '(':
          if (depth == kMaxGroupDepth || !Sequence(held | pending, true, depth + 1))
            return false;
          break;
        case ')':
          return inGroup && pending == 0;
        case '{': {
          // The first character inside may be "}" itself ("{}}").
          const std::size_t close = text_.find('}', pos_ + 1);
          if (pos_ >= text_.size() || close == std::string_view::npos)
            return false;
          const std::optional<BracedKey> braced = ParseBraced(text_.substr(pos_, close - pos_));
          if (!braced)
            return false;
          pos_ = close + 1;
          if (braced->count > kMaxRepeatedKeys - repeated_)
            return false;
          repeated_ += braced->count;
          for (int i = 0; i < braced->count; ++i)
            Emit(braced->stroke, held | pending);
          break;
        }
        case '}':
          return false;
        case '~':
          Emit(KeyStroke{0, "Return", 0}, held | pending);
          break;
        default:
          Emit(KeyStroke{c, "", 0}, held | pending);
          break;
      }
      pending = 0;
    }
    return !inGroup && pending == 0;
  }

  std::vector<KeyStroke> Take() { return std::move(strokes_); }

 private:
  void Emit(KeyStroke stroke, unsigned modifiers) {
    stroke.modifiers = modifiers;
    strokes_.push_back(std::move(stroke));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int repeated_ = 0;  // keystrokes of braced keys so far
  std::vector<KeyStroke> strokes_;
};

}  // namespace

std::optional<std::vector<KeyStroke>> TranslateSendKeys(std::string_view keys) {
  Parser parser(keys);
  if (!parser.Sequence(0, false))
    return std::nullopt;
  return parser.Take();
}

std::string EscapeSendKeys(std::string_view text) {
  static constexpr std::string_view kSpecial = "~+^%(){}[]";
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (kSpecial.find(c) != std::string_view::npos) {
      result += '{';
      result += c;
      result += '}';
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace quorva
