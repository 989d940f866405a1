// The working the pane shows, headless: a section's working is that of all
// its calculations from whichever of its fields the pupil follows, taken
// from their rules; answers that do not stand show only why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/working_text.h"
#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

struct Case {
  std::vector<std::pair<EditControl CalculatorForm::*, const char*>> typed;
  const char* followed;  // its object name
  std::vector<std::string> shown;
};

std::vector<std::string> Shown(CalculatorForm& form) {
  std::vector<std::string> lines;
  for (const Step& step : form.ShownWorking()) lines.push_back(WorkingText(step, "."));
  return lines;
}

using F = CalculatorForm;

// Typed after the first tick, then one tick.
TEST(ShownWorking, IsThatOfTheFollowedSectionFromItsRules) {
  const Case cases[] = {
      // The decimal value follows the reduced fraction: its section's working
      // is the reduction's and its own.
      {{},
       "Edit8",  // decimal value
       {"The greatest common divisor of 21 and 9 is 3.", "21/9 = 7/3: top and bottom were divided by 3.",
        "As a decimal, rounded: 21 ÷ 9 ≈ 2.33333333333333."}},
      {{},
       "Edit12",  // whole part of the decimal mixed number
       {"By place value, 9.876 = 9876/1000.", "9876/1000 = 2469/250: top and bottom were divided by 4.",
        "2469 ÷ 250 = 9 remainder 219, so 2469/250 = 9 219/250."}},
      // A fraction too large for the mixed number: the fraction's working
      // stands, the mixed number's failure is said where it is followed.
      {{{&F::decimalNumber, "1e10"}},
       "Edit9",  // decimal number
       {"The number is written in exponent notation: 1 × 10 to the power 10, which is 10000000000.",
        "By place value, 10000000000 = 10000000000/1.", "10000000000/1 is already in lowest terms."}},
      {{{&F::decimalNumber, "1e10"}},
       "Edit12",  // whole part of the decimal mixed number
       {"There is no working: the calculation failed."}},
      {{{&F::decimalNumber, "9e99"}},
       "Edit12",  // whole part of the decimal mixed number
       {"There is no working yet: the section is waiting for its inputs."}},
      // A denominator 0 fails both the conversion and the reduction, said
      // once.
      {{{&F::improperDenominator, "00"}},
       "Edit5",  // improper denominator
       {"There is no working: the calculation failed."}},
      {{{&F::factorsNumber, "abc"}},
       "Edit15",  // number whose factors are listed
       {"There is no working yet: the section is waiting for a whole number."}},
      // An answer of the line's own for numbers too large to work with.
      {{{&F::multipleFirst, "1"}, {&F::multipleSecond, "99999999999999999999999"}},
       "Label9",  // smallest common multiple
       {"There is no working: the numbers are too large to work with exactly."}},
      {{{&F::firstWhole, ""}},
       "Edit21",  // first whole part
       {"There is no working yet: the section is waiting for its inputs."}},
  };
  for (const Case& c : cases) {
    StartedForm run;
    run.form.Tick();
    for (const auto& [edit, text] : c.typed) Type(run.form.*edit, text);
    run.form.Tick();
    run.form.FollowWorkingOf(*run.form.FindControl(c.followed));
    EXPECT_EQ(Shown(run.form), c.shown) << c.followed << (c.typed.empty() ? "" : c.typed.front().second);
  }
}

}  // namespace
}  // namespace numlark::testing
