#include "codegen/api_names.h"

namespace quorva {

ApiNames::ApiNames(const GeneratorTexts& texts)
    : brush("hndBrush" + std::string(1, texts.handleSuffix)),
      result("di" + std::string(1, texts.handleSuffix)),
      floodResult("die" + std::string(1, texts.handleSuffix)),
      callSuffix_(texts.integerCallSuffix) {}

std::string ApiNames::Call(std::string_view function) const {
  return std::string(function) + std::string(callSuffix_);
}

}  // namespace quorva
