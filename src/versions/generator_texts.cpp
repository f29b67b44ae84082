#include "versions/generator_texts.h"

namespace quorva {

const GeneratorTexts kSixteenBitTexts{
    .handleSuffix = '%',
    .integerCallSuffix = "%",
};

const GeneratorTexts kThirtyTwoBitTexts{
    .handleSuffix = '&',
    .integerCallSuffix = "",
};

}  // namespace quorva
