// Finding whether a line holds any of a set of names, ignoring letter case, in one walk of the
// line whatever the number of names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorva {

// The names are compared as UCase compares them (Windows-1252 letters upper-cased), anywhere in
// the text: AnyIn(text) is true exactly when UCase(text) contains UCase(name) for some name.
class NameSearch {
 public:
  explicit NameSearch(const std::vector<std::string_view>& names);

  bool AnyIn(std::string_view text) const;
  // For each name, by its index among the names given, whether the text holds it (1 or 0).
  std::vector<char> NamedIn(std::string_view text) const;
  // The indexes of the names the text holds, ascending, into indexes (its storage used again).
  void NamedIndexes(std::string_view text, std::vector<std::size_t>& indexes) const;

 private:
  // A state per prefix of a name, with its move for each class of byte worked out ahead.
  std::array<std::uint8_t, 256> byteClass_{};  // 0 for a byte no name holds
  // The bytes that lead out of the first state: a walk in the first state passes over the
  // others, each looked at on its own rather than one after another through the states.
  std::array<bool, 256> leavesStart_{};
  std::size_t classes_ = 1;
  // By state * classes_ + class: the row (state * classes_) of the state moved to, shifted up
  // a bit, with 1 in the lowest bit where a name ends at that state.
  std::vector<std::uint32_t> next_;
  std::vector<char> found_;  // a name ends at the state (or at a suffix of it)
  // The names (indexes) that end at each state or at a suffix of it.
  std::vector<std::vector<std::size_t>> ending_;
  std::size_t count_ = 0;
  bool matchesEverything_ = false;  // an empty name is in every text

  // The position of the first byte at or after from that leads out of the first state, or the
  // text's size.
  std::size_t SkipInStart(std::string_view text, std::size_t from) const {
    while (from < text.size() && !leavesStart_[static_cast<unsigned char>(text[from])])
      ++from;
    return from;
  }
};

}  // namespace quorva
