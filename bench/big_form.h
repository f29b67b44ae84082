// The benchmarks' form: Visual Basic's limit of 255 controls (50 picture boxes holding four
// labels, lines and shapes each, five more on the form) with a 20,000-line code section.
#pragma once

#include <string>

namespace quorva::bench {

// The form file's text, with CR LF line ends.
std::string BigForm();

}  // namespace quorva::bench
