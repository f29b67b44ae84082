// The texts the generators write that differ between 16-bit and 32-bit Visual Basic.
#pragma once

#include <span>
#include <string_view>

namespace quorva {

struct GeneratorTexts {
  // The type character of the variables that hold handles and API results: hndBrush%, di%,
  // die%. A 32-bit handle overflows an Integer, so 32-bit code keeps them in Longs.
  char handleSuffix;
  // The type character written after the name of an API function that returns an Integer in
  // 16-bit Windows: DrawText%(...); empty where the call takes none (the 32-bit functions
  // return a Long, and a suffix that differs from the declared type does not compile).
  std::string_view integerCallSuffix;
  // The paint routine's declarations of the brush handle and of the API result.
  std::string_view brushDim;
  std::string_view resultDim;
  // The API declarations module (quorvapi.bas), line by line.
  std::span<const std::string_view> apiModule;
  // Whether the new form follows each label, line or shape block it keeps with an empty line,
  // as Visual Basic 3's new forms always have; the 32-bit forms keep their lines as they are.
  bool emptyLineAfterKeptControl;
};

extern const GeneratorTexts kSixteenBitTexts;
extern const GeneratorTexts kThirtyTwoBitTexts;

}  // namespace quorva
