// How the main window's scroll bars move the code area, in twips; the window applies them.
#pragma once

namespace quorva {

// The code area: a canvas much larger than the window, moved under it by the scroll bars.
inline constexpr float kCodeAreaWidth = 17000;
inline constexpr float kCodeAreaHeight = 32160;

struct ScrollBarSteps {
  int minimum;
  int smallChange;
  int largeChange;
};

// The vertical bar's minimum puts the area just below the button row.
inline constexpr int kCodeAreaBelowButtons = -530;
inline constexpr ScrollBarSteps kVerticalScroll{kCodeAreaBelowButtons, 80, 1000};
inline constexpr ScrollBarSteps kHorizontalScroll{0, 160, 4000};

// The area's Left for the horizontal bar's value.
constexpr float CodeAreaLeft(int horizontalValue) {
  return -static_cast<float>(horizontalValue);
}

// The area's Top for the vertical bar's value: below the button row (as high as the Help
// button) at the minimum, else minus the value.
constexpr float CodeAreaTop(int verticalValue, float helpButtonHeight) {
  return verticalValue == kCodeAreaBelowButtons ? helpButtonHeight
                                                : -static_cast<float>(verticalValue);
}

// The bars' maxima for the window's inner size, so that the area's far edges can be reached.
constexpr int VerticalScrollMaximum(float areaInnerHeight, float windowInnerHeight,
                                    float horizontalBarHeight) {
  return static_cast<int>(areaInnerHeight - windowInnerHeight + 2 * horizontalBarHeight);
}
constexpr int HorizontalScrollMaximum(float areaInnerWidth, float windowInnerWidth,
                                      float verticalBarWidth) {
  return static_cast<int>(areaInnerWidth - windowInnerWidth + 2 * verticalBarWidth);
}

}  // namespace quorva
