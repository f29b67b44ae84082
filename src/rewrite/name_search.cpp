#include "rewrite/name_search.h"

#include <algorithm>
#include <cstddef>

#include "basic/text.h"

namespace quorva {

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFF;

}  // namespace

NameSearch::NameSearch(const std::vector<std::string_view>& names) : count_(names.size()) {
  // Bytes of one upper case share a class; the classes are those the names use, and 0.
  std::array<std::uint8_t, 256> classOfUpper{};
  for (std::string_view name : names) {
    if (name.empty())
      matchesEverything_ = true;
    for (const char c : name) {
      std::uint8_t& cls = classOfUpper[static_cast<unsigned char>(UpperChar(c))];
      if (cls == 0)
        cls = static_cast<std::uint8_t>(classes_++);
    }
  }
  for (int code = 0; code < 256; ++code) {
    byteClass_[static_cast<std::size_t>(code)] =
        classOfUpper[static_cast<unsigned char>(UpperChar(static_cast<char>(code)))];
  }

  // The trie of the names; kNone where it has no edge.
  next_.assign(classes_, kNone);
  found_.assign(1, 0);
  ending_.assign(1, {});
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string_view name = names[index];
    std::uint32_t state = 0;
    for (const char c : name) {
      const std::size_t edge = state * classes_ + byteClass_[static_cast<unsigned char>(c)];
      if (next_[edge] == kNone) {
        next_[edge] = static_cast<std::uint32_t>(found_.size());
        found_.push_back(0);
        ending_.emplace_back();
        next_.resize(next_.size() + classes_, kNone);
      }
      state = next_[state * classes_ + byteClass_[static_cast<unsigned char>(c)]];
    }
    found_[state] = 1;
    ending_[state].push_back(index);
  }

  // Breadth first, each state's missing moves become those of its longest proper suffix that
  // is a state, and it holds a name when that suffix does.
  std::vector<std::uint32_t> fallback(found_.size(), 0);
  std::vector<std::uint32_t> queue;
  for (std::size_t cls = 0; cls < classes_; ++cls) {
    std::uint32_t& to = next_[cls];
    if (to == kNone)
      to = 0;
    else
      queue.push_back(to);
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::uint32_t state = queue[head];
    if (found_[fallback[state]]) {
      found_[state] = 1;
      const std::vector<std::size_t>& inherited = ending_[fallback[state]];
      ending_[state].insert(ending_[state].end(), inherited.begin(), inherited.end());
    }
    for (std::size_t cls = 0; cls < classes_; ++cls) {
      std::uint32_t& to = next_[state * classes_ + cls];
      const std::uint32_t viaFallback = next_[fallback[state] * classes_ + cls];
      if (to == kNone) {
        to = viaFallback;
      } else {
        fallback[to] = viaFallback;
        queue.push_back(to);
      }
    }
  }
  std::size_t starts = 0;
  for (int code = 0; code < 256; ++code) {
    const std::size_t cls = byteClass_[static_cast<std::size_t>(code)];
    leavesStart_[static_cast<std::size_t>(code)] = next_[cls] != 0;
    if (next_[cls] != 0) {
      if (starts < fewStarts_.size())
        fewStarts_[starts] = static_cast<char>(code);
      ++starts;
    }
  }
  // Up to four, the first repeated in the places left.
  if (starts > 0 && starts <= fewStarts_.size()) {
    for (std::size_t i = starts; i < fewStarts_.size(); ++i)
      fewStarts_[i] = fewStarts_[0];
    fewStartCount_ = starts;
  }
  // Each move as the start of the row of the state it goes to, and whether a name ends there
  // in its lowest bit: a step of a walk is one load, with nothing to multiply on its way.
  for (std::uint32_t& move : next_)
    move = static_cast<std::uint32_t>((move * classes_) << 1) | (found_[move] ? 1u : 0u);
}

bool NameSearch::AnyIn(std::string_view text) const {
  if (matchesEverything_)
    return true;
  std::uint32_t row = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (row == 0) {
      i = SkipInStart(text, i);
      if (i == text.size())
        break;
    }
    const std::uint32_t move = next_[row + byteClass_[static_cast<unsigned char>(text[i])]];
    if ((move & 1) != 0)
      return true;
    row = move >> 1;
  }
  return false;
}

std::vector<char> NameSearch::NamedIn(std::string_view text) const {
  std::vector<char> named(count_, 0);
  for (std::size_t index : ending_.front())
    named[index] = 1;  // an empty name
  std::uint32_t row = 0;
  for (const char c : text) {
    const std::uint32_t move = next_[row + byteClass_[static_cast<unsigned char>(c)]];
    row = move >> 1;
    if ((move & 1) != 0) {
      for (std::size_t index : ending_[row / classes_])
        named[index] = 1;
    }
  }
  return named;
}

void NameSearch::NamedIndexes(std::string_view text, std::vector<std::size_t>& indexes) const {
  // Empty names, once: the first state names nothing else, so its bytes are passed over.
  indexes.assign(ending_.front().begin(), ending_.front().end());
  std::uint32_t row = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (row == 0) {
      i = SkipInStart(text, i);
      if (i == text.size())
        break;
    }
    const std::uint32_t move = next_[row + byteClass_[static_cast<unsigned char>(text[i])]];
    row = move >> 1;
    if ((move & 1) != 0) {
      const std::vector<std::size_t>& ending = ending_[row / classes_];
      indexes.insert(indexes.end(), ending.begin(), ending.end());
    }
  }
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
}

}  // namespace quorva
