// The system clipboard, for text.
#pragma once

#include <string_view>

namespace quorva {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Clear() = 0;
  // Puts a Windows-1252 text with LB line breaks on the clipboard.
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace quorva
