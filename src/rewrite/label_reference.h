// Where a removed label is named in a line of code, and what each naming can soundly become.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "rewrite/basic_line_layout.h"

namespace quorva {

enum class ReferenceUse {
  CaptionRead,        // the caption's value is read: a call of the caption function reads it
  CaptionAssignment,  // the caption is set at a statement's start
  Unconvertible,      // the label itself is meant (an object, another property, a qualifier)
};

// One naming of the label, as 0-based positions in the line.
struct LabelReference {
  std::size_t start = 0;  // the name's first character
  std::size_t end = 0;    // past the name, and past ".Caption" (or ".Caption$") after it
  ReferenceUse use = ReferenceUse::Unconvertible;
  // For an assignment: the assigned value, from after "=" and its blanks to the statement's end.
  std::size_t valueStart = 0;
  std::size_t valueEnd = 0;
};

// Every reference to the label in the code of the line (strings and comments excepted), in
// order. upperLine is the line upper-cased. A name counts only where neither neighbour can be
// part of an identifier and no type suffix follows it.
//
// A bare name reads the caption only where its value is plainly meant: as an operand, a
// condition, in Print, or as the whole argument of one of Basic's own functions that take a
// text. As the whole argument of any other procedure it may be passed as a control, and after
// Set, TypeOf or Is it is one: such a reference is unconvertible.
//
// A name after "." or "!" is the label itself, unconvertible, through Me or the form's name
// (upperFormName, upper-cased); through any other object it is that object's member (App.Title,
// Form2.Label1, Data1.Recordset!Label1) and no reference. With no form name given, every
// qualifier may be the form.
std::vector<LabelReference> FindLabelReferences(std::string_view line, std::string_view upperLine,
                                                const LineLayout& layout, std::string_view name,
                                                std::string_view upperFormName = {});
// The same, appended to found.
void FindLabelReferences(std::string_view line, std::string_view upperLine,
                         const LineLayout& layout, std::string_view name,
                         std::vector<LabelReference>& found, std::string_view upperFormName = {});

}  // namespace quorva
