// Val and NumberText on arbitrary text and values.
#include <cstring>

#include "basic/number_text.h"
#include "basic/val.h"

using namespace quorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = Val(text);
  NumberText(value, Digits::Double);
  NumberText(value, Digits::Single);
  // Val gives only finite values, so infinities and NaNs reach NumberText through these raw bytes
  // alone. They are copied because data need not be aligned for a double.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    NumberText(raw, Digits::Double);
    NumberText(raw, Digits::Single);
  }
  return 0;
}
