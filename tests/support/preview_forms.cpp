#include "support/preview_forms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva::testing {

namespace {

// A property line as Visual Basic writes it: the name padded to 16 columns, "=", three blanks
// and the value ("Caption = x" becomes "Caption         =   x").
std::string PropertyLine(std::string_view line) {
  const auto equals = line.find(" = ");
  if (equals == std::string_view::npos)
    return std::string(line);
  std::string name(line.substr(0, equals));
  name.resize(std::max<std::size_t>(name.size() + 1, 16), ' ');
  return name + "=   " + std::string(line.substr(equals + 3));
}

}  // namespace

std::string SmallForm(std::initializer_list<std::string_view> properties,
                      std::initializer_list<std::string_view> blocks) {
  std::string text = "VERSION 2.00\r\nBegin Form Form1 \r\n";
  for (std::string_view line : properties)
    text += "   " + PropertyLine(line) + "\r\n";
  for (std::string_view block : blocks)
    text += std::string(block);
  return text + "End\r\n";
}

std::string Block(std::string_view typeAndName, std::initializer_list<std::string_view> lines,
                  std::string_view children) {
  std::string text = "   Begin " + std::string(typeAndName) + " \r\n";
  for (std::string_view line : lines)
    text += "      " + PropertyLine(line) + "\r\n";
  text += std::string(children);
  return text + "   End\r\n";
}

void ReplaceOnce(std::string& text, std::string_view from, std::string_view to) {
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << "not found: " << from;
  text.replace(at, from.size(), to);
}

}  // namespace quorva::testing
