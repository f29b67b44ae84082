// The benchmarks' form: Visual Basic's limit of 255 controls, 50 of them picture boxes holding
// four labels, lines and shapes each, and a code section of the given number of lines that
// sets the labels' captions; written as Visual Basic 3 or as Visual Basic 6 writes it.
#pragma once

#include <string>

namespace quorva::bench {

// The form file's text, lines ending in CR LF; its form is named Form1.
std::string BigForm(int codeLines);

// The same controls and code in a Visual Basic 6 form (VERSION 5.00): the types with their
// library (VB.Label), every other label's font in a Font block, the attributes after the
// form's block.
std::string BigFormVisualBasic6(int codeLines);

// A Visual Basic 6 project file listing the form file.
std::string VisualBasic6Project(const std::string& formFile);

}  // namespace quorva::bench
