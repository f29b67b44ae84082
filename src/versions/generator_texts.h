// The texts the generators write that differ between 16-bit and 32-bit Visual Basic.
#pragma once

#include <string_view>

namespace quorva {

struct GeneratorTexts {
  // The type character of the variables that hold handles and API results: hndBrush%, di%.
  char handleSuffix;
  // The type character written after the name of an API function that returns an Integer in
  // 16-bit Windows: DrawText%(...); empty where the call takes none.
  std::string_view integerCallSuffix;
};

extern const GeneratorTexts kSixteenBitTexts;
extern const GeneratorTexts kThirtyTwoBitTexts;

}  // namespace quorva
