// Form files for the preview's tests, written the way Visual Basic writes them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorva::testing {

// A form named Form1 with the given property lines and control blocks.
std::string SmallForm(std::initializer_list<std::string_view> properties,
                      std::initializer_list<std::string_view> blocks);

// A control block: Begin TYPE NAME, the property lines (indented), End.
std::string Block(std::string_view typeAndName, std::initializer_list<std::string_view> lines,
                  std::string_view children = {});

// Replaces the first occurrence of from in text; fails the test when it is not there.
void ReplaceOnce(std::string& text, std::string_view from, std::string_view to);

}  // namespace quorva::testing
