// The benchmarks' form: Visual Basic's limit of 255 controls, 50 of them picture boxes holding
// four labels, lines and shapes each, and a code section of the given number of lines that
// sets the labels' captions.
#pragma once

#include <string>

namespace quorva::bench {

// The form file's text, lines ending in CR LF; its form is named Form1.
std::string BigForm(int codeLines);

// The same form as Visual Basic 6 writes it: VERSION 5.00, the VB library before each type, a
// Font block in each label, the attributes after the form's block.
std::string VisualBasic6Form(const std::string& bigForm);

}  // namespace quorva::bench
