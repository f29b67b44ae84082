// A form file's description block as a tree of controls with their property lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lines.h"

namespace quorva::preview {

struct FormBlock {
  std::string type;  // as the Begin line writes it (Form, Label, PictureBox...)
  std::string name;
  std::string index;  // the Index property's value, empty when the block has none
  // Property names upper-cased, with their values as ReadPropertyValue gives them.
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<FormBlock> children;

  // The value of a property, or nullopt when the block does not list it.
  std::optional<std::string> Property(std::string_view upperName) const;
  // The name with its index in parentheses for an array element (Label1(3)).
  std::string QualifiedName() const;
};

// The form's block (Begin Form, or Begin MDIForm for an MDI form) and the blocks inside it,
// from the lines of a form file; nullopt when the lines hold neither. The code section is not
// read.
std::optional<FormBlock> ReadFormTree(const Lines& lines);

}  // namespace quorva::preview
