// Finding whether a line holds any of a set of names, ignoring letter case, in one walk of the
// line whatever the number of names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

  // The bytes that lead out of the first state, when they are few: compared with 16 bytes of
  // the text at a time.
  std::array<char, 4> fewStarts_{};
  std::size_t fewStartCount_ = 0;  // 0: too many (or none) to compare so

  // The position of the first byte at or after from that leads out of the first state, or the
  // text's size.
  std::size_t SkipInStart(std::string_view text, std::size_t from) const {
#if defined(__SSE2__)
    if (fewStartCount_ > 0) {
      const __m128i first = _mm_set1_epi8(fewStarts_[0]);
      const __m128i second = _mm_set1_epi8(fewStarts_[1]);
      const __m128i third = _mm_set1_epi8(fewStarts_[2]);
      const __m128i fourth = _mm_set1_epi8(fewStarts_[3]);
      for (; from + 16 <= text.size(); from += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, first), _mm_cmpeq_epi8(chunk, second)),
                         _mm_or_si128(_mm_cmpeq_epi8(chunk, third), _mm_cmpeq_epi8(chunk, fourth)));
        if (const int mask = _mm_movemask_epi8(found); mask != 0)
          return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
      }
    }
#endif
    while (from < text.size() && !leavesStart_[static_cast<unsigned char>(text[from])])
      ++from;
    return from;
  }
};

}  // namespace quorva
