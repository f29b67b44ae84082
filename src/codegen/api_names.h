// The names the generated code gives the API's results and calls, as the version writes
// them: di% = DrawText%(...) in 16-bit code, di& = DrawText(...) in 32-bit code.
#pragma once

#include <string>
#include <string_view>

#include "versions/generator_texts.h"

namespace quorva {

struct ApiNames {
  explicit ApiNames(const GeneratorTexts& texts);

  std::string brush;        // hndBrush%: the brush handle
  std::string result;       // di%: the result of a call whose value is not used
  std::string floodResult;  // die%: the result of the flood fills

  // The function's name as a call writes it: DrawText% or DrawText.
  std::string Call(std::string_view function) const;

 private:
  std::string_view callSuffix_;
};

}  // namespace quorva
