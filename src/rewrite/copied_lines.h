// Which lines of the new form were copied from the chosen form, and which Quorva generated.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorva {

// Lines are numbered from 0 as the new form holds them once its line breaks are normalised.
// The rewriting of caption references and the search for references left to re-work look at
// the copied lines only: the generated code is sound as it stands.
class CopiedLines {
 public:
  // Appends count lines of the one origin.
  void Append(bool copied, std::size_t count) {
    if (count == 1)
      copied_.push_back(copied);
    else
      copied_.insert(copied_.end(), count, copied);
  }
  // Appends the origins of the lines [from, to) of other (as far as other has lines), so that
  // a pass that adds lines builds the origins of its output in one go.
  void AppendFrom(const CopiedLines& other, std::size_t from, std::size_t to) {
    for (std::size_t line = from; line < std::min(to, other.Size()); ++line)
      copied_.push_back(other.copied_[line]);
  }
  // True for a copied line; lines past the end were not written by the new form writer.
  bool IsCopied(std::size_t line) const { return line < copied_.size() && copied_[line]; }
  std::size_t Size() const { return copied_.size(); }

 private:
  std::vector<bool> copied_;
};

}  // namespace quorva
