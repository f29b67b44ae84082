// The fixed routines that generated shape code calls, and the API declarations module.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "conversion/application.h"
#include "versions/generator_texts.h"

namespace quorva {

enum class SupportRoutine { DrawRndedRect, DrawRndedRectPic, UntToPxl, UntToPxlPic };

// Appends the routine's fixed text to the generated code.
void AppendSupportRoutine(Application& app, SupportRoutine routine);

// Writes the API declarations module of the texts' Visual Basic to path (trimmed), replacing
// any file of that name; false when it cannot be created or written.
bool WriteApiDeclarationsModule(Files& files, const std::string& path, const GeneratorTexts& texts);

// The lines of the API declarations module of the texts' Visual Basic.
std::span<const std::string_view> ApiDeclarationsModuleLines(const GeneratorTexts& texts);

// Visual Basic 3's module (kSixteenBitTexts).
bool WriteApiDeclarationsModule(Files& files, const std::string& path);
std::span<const std::string_view> ApiDeclarationsModuleLines();

}  // namespace quorva
