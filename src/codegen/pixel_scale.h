// The statements that compute PrevUnitsToPixels!, the number of a surface's ScaleMode units
// per pixel, which every DrawText-style statement divides by.
#pragma once

#include <string>

#include "versions/generator_texts.h"

namespace quorva {

// The six Tab-indented lines (and an empty line) that compute the factor for surface S
// ("Form1." or "Form1.Picture1."); pictureBox chooses the wording of the width comment.
std::string PixelScaleLines(const std::string& surface, bool pictureBox);

// The pixel-scale block of a label: three comment lines saying how to share the factor, then
// the six lines.
std::string PixelScaleBlock(const std::string& surface, bool pictureBox);

// The paint routine's seven Dim lines, each followed by LB.
std::string PaintHeaderDims(const GeneratorTexts& texts);

// The paint routine's header: the seven Dim lines, an empty line, and the form's six lines.
std::string PaintHeaderText(const std::string& formPrefix, const GeneratorTexts& texts);

}  // namespace quorva
