// The SendKeys translation of arbitrary text, and the escaping of an arbitrary path.
#include "host/send_keys.h"

using namespace quorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TranslateSendKeys(text);
  // A path of printable characters, escaped, always translates.
  std::string path;
  for (char c : text) {
    if (c >= 32 && c < 127)
      path.push_back(c);
  }
  if (!TranslateSendKeys(EscapeSendKeys(path)))
    __builtin_trap();
  return 0;
}
