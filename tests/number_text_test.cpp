#include "basic/number_text.h"

#include <string>

#include <gtest/gtest.h>

namespace quorva {
namespace {

struct NumberCase {
  double value;
  Digits digits;
  std::string expected;
};

constexpr Digits D = Digits::Double;
constexpr Digits S = Digits::Single;

TEST(NumberTextTest, WritesNumbersAsStrDoes) {
  const NumberCase cases[] = {
      // Zero, integers and simple fractions.
      {0.0, D, " 0"},
      {0.0, S, " 0"},
      {-0.0, D, " 0"},
      {20, D, " 20"},
      {1440.0 / 1440.0, D, " 1"},
      {-7, S, "-7"},
      {0.5, D, " .5"},
      {-0.25, D, "-.25"},
      {-1.5, D, "-1.5"},
      {123.456, D, " 123.456"},
      {123.456, S, " 123.456"},
      {0.1, S, " .1"},
      // Rounding at the last significant digit.
      {1.0 / 3.0, D, " .333333333333333"},
      {2.0 / 3.0, D, " .666666666666667"},
      {-2.0 / 3.0, D, "-.666666666666667"},
      {1.0 / 3.0, S, " .3333333"},
      {2.0 / 3.0, S, " .6666667"},
      {0.1 + 0.2, D, " .3"},
      {0.1 + 0.2, S, " .3"},
      {3.141592653589793, D, " 3.14159265358979"},
      {3.141592653589793, S, " 3.141593"},
      {1.2345678901234567, D, " 1.23456789012346"},
      // An exact half rounds up.
      {100000000000000.5, D, " 100000000000001"},
      {1234568.5, S, " 1234569"},
      // Fixed form up to the last exponent that fits the digits.
      {999999999999999, D, " 999999999999999"},
      {-999999999999999, D, "-999999999999999"},
      {9999999, S, " 9999999"},
      {1234567, S, " 1234567"},
      {1000000, S, " 1000000"},
      {0.0001, D, " .0001"},
      {0.00012345, D, " .00012345"},
      // Below 1 the zeros after the point count as digit places.
      {0.05, D, " .05"},
      {0.001, D, " .001"},
      {0.05, S, " .05"},
      {1e-5, D, " .00001"},
      {-1.5e-7, D, "-.00000015"},
      {1e-7, S, " .0000001"},
      {3 / 56.692913, D, " .052916667026794"},  // 15 places for 15 digits
      {1.0 / 30.0, S, " 3.333334E-02"},         // the float is .033333335071...
      {0.0333333, S, " .0333333"},              // 7 places for 7 digits
      {1.0 / 12.0, S, " 8.333334E-02"},
      {1.0 / 30.0, D, " 3.33333333333333E-02"},
      {1 / 56.692913, D, " 1.76388890089313E-02"},
      {-1.0 / 30.0, S, "-3.333334E-02"},
      {1e-8, S, " 1E-08"},
      // Exponent form.
      {1e15, D, " 1E+15"},
      {1e16, D, " 1E+16"},
      {1234567890123456, D, " 1.23456789012346E+15"},
      {12345678, S, " 1.234568E+07"},
      {-12345678, S, "-1.234568E+07"},
      {10000000, S, " 1E+07"},
      {1e15, S, " 1E+15"},
      {1.5e-7, S, " 1.5E-07"},
      {1e-16, D, " 1E-16"},
      {1.5e100, D, " 1.5E+100"},
      {1e-300, D, " 1E-300"},
      // Rounding that carries into the exponent decides the form.
      {999999999999999.9, D, " 1E+15"},
      {1e-5, S, " .00001"},   // the float lies just below 1E-05
      {0.0001, S, " .0001"},  // the float lies just below 1E-04
      {-1e-5, S, "-.00001"},
      {0.099999999, S, " .1"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(NumberText(c.value, c.digits), c.expected)
        << "value " << c.value << (c.digits == S ? " as Single" : " as Double");
  }
}

TEST(NumberTextTest, DefaultsToDouble) {
  EXPECT_EQ(NumberText(1.0 / 3.0), " .333333333333333");
}

}  // namespace
}  // namespace quorva
