// Finding every CR and LF of a text in one walk over its bytes.
#pragma once

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorva {

// Calls atEnd(position) for each CR and each LF of the text, in order: 16 bytes are compared
// at a time where the processor compares them so, rather than a search for each line.
template <typename AtEnd>
void ForEachLineEndCharacter(std::string_view text, AtEnd atEnd) {
  const char* bytes = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    unsigned ends = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
    while (ends != 0) {
      atEnd(i + static_cast<std::size_t>(__builtin_ctz(ends)));
      ends &= ends - 1;
    }
  }
#endif
  for (; i < size; ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n')
      atEnd(i);
  }
}

}  // namespace quorva
