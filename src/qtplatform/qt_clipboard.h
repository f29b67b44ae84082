// The system clipboard through Qt.
#pragma once

#include "platform/clipboard.h"

namespace quorva {

// Needs a QGuiApplication. Texts go on the clipboard in Unicode with "\n" line breaks.
class QtClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetText(std::string_view text) override;
};

}  // namespace quorva
