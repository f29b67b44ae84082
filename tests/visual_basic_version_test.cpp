#include "versions/visual_basic_version.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(VisualBasicVersion, TheFirstLineOfAFormChoosesItsVersion) {
  const struct {
    const char* line;
    const VisualBasicVersion* version;
  } cases[] = {
      {"VERSION 2.00", &VisualBasic3()},
      {"version 1.00  ", &VisualBasic3()},
      {"Begin Form Form1", &VisualBasic3()},
      {"VERSION 4.00", &VisualBasic4()},
      {"  VERSION 5.00  ", &VisualBasic6()},
      {"VERSION 6.00", nullptr},
      {"VERSION", nullptr},
      {"Option Explicit", nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VersionOfFormLine(c.line), c.version) << c.line;
}

}  // namespace
}  // namespace quorva
