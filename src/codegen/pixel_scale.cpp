#include "codegen/pixel_scale.h"

#include "basic/text.h"

namespace quorva {

namespace {
std::string Line(std::string_view text) {
  return std::string(text) + std::string(LB);
}
}  // namespace

std::string PixelScaleLines(const std::string& s, bool pictureBox) {
  const std::string t(1, Tab);
  return t +
         Line(
             "'Get the (number of ScaleMode units per Pixel) because API functions work in "
             "Pixels") +
         t +
         Line("PrevScaleMode% = " + s +
              "ScaleMode 'Save the current ScaleMode before changing it") +
         t + Line(s + "ScaleMode = 3 'change Scalemode to Pixels temporarily") + t +
         Line("Pixels% = " + s + "ScaleWidth 'get total number of Pixels in usable width of " +
              (pictureBox ? "PictureBox" : "Form")) +
         t + Line(s + "ScaleMode = PrevScaleMode% 'go back to previous ScaleMode units") + t +
         Line("PrevUnitsToPixels! = " + s + "ScaleWidth / Pixels% 'Get the (# units per Pixel)") +
         std::string(LB);
}

std::string PixelScaleBlock(const std::string& s, bool pictureBox) {
  return Line(pictureBox ? "'IF YOU HAVE SEVERAL SIMILAR LABELS ON THIS PICTUREBOX:"
                         : "'IF YOU HAVE SEVERAL SIMILAR LABELS ON THIS FORM:") +
         Line(
             "'Put the following in Form_Load event and declare PrevUnitsToPixels! in form "
             "declarations.") +
         Line("'Then delete all of this code in each caption function (next 6 lines).") +
         PixelScaleLines(s, pictureBox);
}

std::string PaintHeaderDims(const GeneratorTexts& texts) {
  return Line(texts.brushDim) + Line(texts.resultDim) +
         Line("Dim Temp$ 'temporary string to hold caption value of label for DrawText function") +
         Line("Dim LenTemp% 'integer variable holds length of caption for DrawText function") +
         Line(
             "Dim PrevScaleMode% 'integer variable to hold original ScaleMode of Form or PictBox") +
         Line(
             "Dim Pixels% 'integer variable to hold number of Pixels across width of Form or "
             "PictBox") +
         Line("Dim PrevUnitsToPixels! 'Single Precision variable to hold conversion factor");
}

std::string PaintHeaderText(const std::string& formPrefix, const GeneratorTexts& texts) {
  return PaintHeaderDims(texts) + std::string(LB) + PixelScaleLines(formPrefix, false);
}

}  // namespace quorva
