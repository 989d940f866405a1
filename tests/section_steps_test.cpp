// What each section's step does to the window, write by write: the text of
// every write (also one that changes nothing, which still marks an answer
// as written), the flags right after each change event the write runs, the
// hints, the failure and the flags it ends with. The tables were taken from
// the sections as they wrote to their fields directly, so they hold every
// section to that behaviour, its order and its timing included.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

// The flags that are set, by short names.
std::string SetFlags(const ChangedFlags& f) {
  // The order of this table fixes the order in the log, whatever order the flags went up in.
  // Typing the simplified numerator and then the improper one logs "{simplified}" and then
  // "{improper simplified}". Moving an entry would break expected rows that have two flags up.
  const std::pair<bool, const char*> flags[] = {
      {f.mixedChanged, "mixed"},       {f.improperChanged, "improper"},     {f.simplifiedChanged, "simplified"},
      {f.decimalChanged, "decimal"},   {f.decimalFractionChanged, "decimalFraction"},
      {f.factorsChanged, "factors"},   {f.primeFactorsChanged, "primeFactors"}, {f.multipleChanged, "multiple"},
      {f.divisorChanged, "divisor"},   {f.arithmeticChanged, "arithmetic"}};
  std::string set = "{";
  // The text starts as "{", so a length above 1 means that a name is already in it and a space is
  // due. No flag up gives "{}".
  for (const auto& [on, name] : flags)
    if (on) set += (set.size() > 1 ? " " : "") + std::string(name);
  return set + "}";
}

// A form after its first tick, every section current and every flag down,
// that logs what the window shows from then on.
class SteppedForm : public StartedForm {
 public:
  // Wraps the handlers the form has already put on its controls, so the form behaves as before and
  // the log is a side effect. The new handlers hold this and references into form, so a
  // SteppedForm has to stay where it was built; Check uses it in place.
  SteppedForm() {
    // Comes before the handlers are wrapped, so that the writes of the first tick stay out of the
    // log, and before any typing, so that the flags a row shows come only from its own typing and
    // step.
    form.Tick();
    // The names are the ones the expected rows use. A control left out of this table would still
    // be written to, but its writes would be missing from the log and no row could notice them.
    const std::pair<const char*, Control*> controls[] = {
        {"mixedWhole", &form.mixedWhole}, {"mixedNumerator", &form.mixedNumerator}, {"mixedDenominator", &form.mixedDenominator},
        {"improperNumerator", &form.improperNumerator}, {"improperDenominator", &form.improperDenominator},
        {"simplifiedNumerator", &form.simplifiedNumerator}, {"simplifiedDenominator", &form.simplifiedDenominator},
        {"decimalValue", &form.decimalValue}, {"decimalNumber", &form.decimalNumber},
        {"decimalFractionNumerator", &form.decimalFractionNumerator}, {"decimalFractionDenominator", &form.decimalFractionDenominator},
        {"decimalMixedWhole", &form.decimalMixedWhole}, {"decimalMixedNumerator", &form.decimalMixedNumerator},
        {"decimalMixedDenominator", &form.decimalMixedDenominator}, {"factorsNumber", &form.factorsNumber},
        {"factorsAnswer", &form.factorsAnswer}, {"primeFactorsNumber", &form.primeFactorsNumber},
        {"primeFactorsAnswer", &form.primeFactorsAnswer}, {"multipleFirst", &form.multipleFirst},
        {"multipleSecond", &form.multipleSecond}, {"multipleAnswer", &form.multipleAnswer},
        {"divisorFirst", &form.divisorFirst}, {"divisorSecond", &form.divisorSecond}, {"divisorAnswer", &form.divisorAnswer},
        {"firstWhole", &form.firstWhole}, {"firstNumerator", &form.firstNumerator}, {"firstDenominator", &form.firstDenominator},
        {"secondWhole", &form.secondWhole}, {"secondNumerator", &form.secondNumerator},
        {"secondDenominator", &form.secondDenominator}, {"operatorSign", &form.operatorSign},
        {"firstConvertedNumerator", &form.firstConvertedNumerator}, {"firstConvertedDenominator", &form.firstConvertedDenominator},
        {"secondConvertedNumerator", &form.secondConvertedNumerator}, {"secondConvertedDenominator", &form.secondConvertedDenominator},
        {"unreducedNumerator", &form.unreducedNumerator}, {"unreducedDenominator", &form.unreducedDenominator},
        {"reducedNumerator", &form.reducedNumerator}, {"reducedDenominator", &form.reducedDenominator},
        {"reducedDecimal", &form.reducedDecimal}};
    // Named members, not a structured binding: the web's compiler cannot
    // capture one in a lambda.
    for (const auto& entry : controls) {
      // Copies of the pointers, not references into the table, which is gone when the constructor
      // ends. The names stay valid because they are string literals.
      const auto name = entry.first;
      Control* const control = entry.second;
      // The text belongs to Field, not to Control, so the cast goes across to it. Cast as a
      // reference, a control that is no Field throws std::bad_cast here, while the form is being
      // set up, instead of giving a null pointer to a later write.
      const Field& field = dynamic_cast<const Field&>(*control);
      // The capture copies the old handler before the assignment replaces it, so the new one can
      // call it. It is called without a test for being empty, so every control in the table needs
      // an OnWrite of its own.
      control->OnWrite = [this, name, &field, write = control->OnWrite](bool changed) {
        write(changed);
        log.push_back(std::string(name) + "=" + field.Text() + (changed ? "" : " (same)"));
      };
      // Controls without a change handler keep none, which is why answers such as factorsAnswer or
      // reducedDecimal are logged without braces. A write marked "(same)" has none either, as it
      // runs no change event.
      if (control->OnChange)
        control->OnChange = [this, change = control->OnChange] {
          // The old handler goes first, since it raises the flag that the next line reads. Adding
          // to the last entry relies on OnWrite having logged this same write just before the
          // change event; the other way round, the flags would land on the entry of an earlier
          // write.
          change();
          log.back() += " " + SetFlags(form.Flags());
        };
    }
    // Follows the one hint the tables watch. The lambda keeps the last hint it saw, starting with
    // the one left by the first tick, and is mutable so that it can replace it. A show that leaves
    // the hint as it was logs nothing, so a hint line in a row means that its text really changed.
    EditControl& hinted = form.improperNumerator;
    hinted.OnShow = [this, &hinted, hint = HintOf(hinted)]() mutable {
      if (HintOf(hinted) == hint) return;
      hint = HintOf(hinted);
      log.push_back("improperNumerator hint=" + hint);
    };
  }

  // Public, because Check adds the error and the final flags to the same list and then compares it
  // whole.
  std::vector<std::string> log;
};

// The edit is a pointer to member, so a table can name it before any form exists; Check applies it
// to the form it has just made.
struct Typed {
  EditControl CalculatorForm::*edit;
  std::string text;
};

// One run of one step on a freshly started form: what is typed first, in order, and everything the
// log must then hold.
struct Case {
  CalculatorForm::Step step;
  std::vector<Typed> typed;
  // The writes of the typing, then of the step, then "error: ..." when the
  // step failed, then the flags it left.
  std::vector<std::string> log;
  // Last and with a default, so that only rows typed with another separator have to give it.
  const char* separator = ".";
};

// Gives the typing only. The step is not named, so an untouched form reads just "typed", and the
// test's name has to tell which section it was.
std::string Describe(const Case& c) {
  std::string typed;
  for (const Typed& t : c.typed) typed += " \"" + t.text + "\"";
  return "typed" + typed;
}

// Every case gets its own form, so no row depends on the one before it. The step is called
// directly and not through Tick, so the other sections do not run and the log holds this section's
// writes alone.
void Check(const Case& c) {
  SteppedForm run;
  // Set before the typing, so that the number is typed and read under the same separator. It
  // leaves no entry of its own: the row for "9,876" begins with the typed text.
  run.form.SetDecimalSeparator(c.separator);
  for (const Typed& t : c.typed) Type(run.form.*t.edit, t.text);
  // The error is added after the writes the step made, so its place in the log also tells whether
  // anything was written before the failure.
  if (const auto error = ErrorOf([&] { return (run.form.*c.step)(); })) run.log.push_back("error: " + *error);
  // Needed besides the flags after each write, because a step may lower a flag once its last write
  // is done, which runs no change event. For 0.75 the last write shows "{decimal decimalFraction}"
  // and the end "{decimalFraction}".
  run.log.push_back("flags " + SetFlags(run.form.Flags()));
  // The whole lists are compared, so a write that is missing, added or out of order fails the row
  // just as a wrong text does. EXPECT lets the remaining rows of the table run.
  EXPECT_EQ(run.log, c.log) << Describe(c);
}

using F = CalculatorForm;

// The form starts with 2 3/9 and 21/9. Writing one side raises the other side's flag, so a
// finished step has to lower both; a flag left up would start the conversion back on the next run.
// A step that waits or fails leaves the flag of the typing up. When both sides were typed in, the
// mixed number wins: the last row replaces the typed 30 with 1 + 2 × 9 = 19.
TEST(SectionSteps, MixedNumberRowBothWays) {
  // An empty whole part counts as 0, so 3/9 gives 3 + 0 × 9 = 3, but an empty numerator waits.
  // Back again, 22/9 gives 2 and a remainder of 4, while 3/9 gives an empty whole part and not
  // "0". With 2147483647 and a denominator of 2 the result is 4294967297: the inputs are limited
  // to 32 bits, the improper numerator is not. A denominator typed as "09" is carried over as
  // typed.
  const Case cases[] = {
      {&F::MixedNumberStep, {}, {"flags {}"}},
      {&F::MixedNumberStep, {{&F::mixedDenominator, "5"}}, {"mixedDenominator=5 {mixed}", "improperNumerator=13 {improper}", "improperDenominator=5 {improper}", "improperNumerator hint=3 + ( 2 x 5 )", "flags {}"}},
      {&F::MixedNumberStep, {{&F::mixedDenominator, "0"}}, {"mixedDenominator=0 {mixed}", "error: Floating point division by zero.", "flags {mixed}"}},
      {&F::MixedNumberStep, {{&F::mixedDenominator, "00"}}, {"mixedDenominator=00 {mixed}", "error: Floating point division by zero.", "flags {mixed}"}},
      {&F::MixedNumberStep, {{&F::mixedWhole, ""}}, {"mixedWhole= {mixed}", "improperNumerator=3 {improper}", "improperDenominator=9 (same)", "improperNumerator hint=3 + ( 0 x 9 )", "flags {}"}},
      {&F::MixedNumberStep, {{&F::mixedNumerator, ""}}, {"mixedNumerator= {mixed}", "flags {mixed}"}},
      {&F::MixedNumberStep, {{&F::mixedNumerator, "x"}}, {"mixedNumerator=x {mixed}", "flags {mixed}"}},
      {&F::MixedNumberStep, {{&F::mixedWhole, "0"}, {&F::mixedNumerator, "0"}, {&F::mixedDenominator, "1"}}, {"mixedWhole=0 {mixed}", "mixedNumerator=0 {mixed}", "mixedDenominator=1 {mixed}", "improperNumerator=0 {improper}", "improperDenominator=1 {improper}", "improperNumerator hint=0 + ( 0 x 1 )", "flags {}"}},
      {&F::MixedNumberStep, {{&F::mixedNumerator, "99999999999"}}, {"mixedNumerator=99999999999 {mixed}", "error: '99999999999' is not a valid integer value.", "flags {mixed}"}},
      {&F::MixedNumberStep, {{&F::mixedWhole, "99999999999"}, {&F::mixedDenominator, "99999999999"}}, {"mixedWhole=99999999999 {mixed}", "mixedDenominator=99999999999 {mixed}", "error: '99999999999' is not a valid integer value.", "flags {mixed}"}},
      {&F::MixedNumberStep, {{&F::mixedWhole, "2147483647"}, {&F::mixedDenominator, "2"}}, {"mixedWhole=2147483647 {mixed}", "mixedDenominator=2 {mixed}", "improperNumerator=4294967297 {improper}", "improperDenominator=2 {improper}", "improperNumerator hint=3 + ( 2147483647 x 2 )", "flags {}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, "22"}}, {"improperNumerator=22 {improper}", "mixedWhole=2 (same)", "mixedNumerator=4 {mixed}", "mixedDenominator=9 (same)", "flags {}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, "3"}}, {"improperNumerator=3 {improper}", "mixedWhole= {mixed}", "mixedNumerator=3 (same)", "mixedDenominator=9 (same)", "flags {}"}},
      {&F::MixedNumberStep, {{&F::improperDenominator, "0"}}, {"improperDenominator=0 {improper}", "error: Floating point division by zero.", "flags {improper}"}},
      {&F::MixedNumberStep, {{&F::improperDenominator, "00"}}, {"improperDenominator=00 {improper}", "error: Floating point division by zero.", "flags {improper}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, "0"}, {&F::improperDenominator, "00"}}, {"improperNumerator=0 {improper}", "improperDenominator=00 {improper}", "error: Floating point division by zero.", "flags {improper}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, ""}}, {"improperNumerator= {improper}", "flags {improper}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, "-5"}}, {"improperNumerator=-5 {improper}", "mixedWhole= {mixed}", "mixedNumerator=-5 {mixed}", "mixedDenominator=9 (same)", "flags {}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, "99999999999"}}, {"improperNumerator=99999999999 {improper}", "error: '99999999999' is not a valid integer value.", "flags {improper}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, "21"}, {&F::improperDenominator, "09"}}, {"improperNumerator=21 (same)", "improperDenominator=09 {improper}", "mixedWhole=2 (same)", "mixedNumerator=3 (same)", "mixedDenominator=09 {mixed}", "flags {}"}},
      {&F::MixedNumberStep, {{&F::improperNumerator, "30"}, {&F::mixedNumerator, "1"}}, {"improperNumerator=30 {improper}", "mixedNumerator=1 {mixed}", "improperNumerator=19 {improper}", "improperDenominator=9 (same)", "improperNumerator hint=1 + ( 2 x 9 )", "flags {}"}},
  };
  for (const Case& c : cases) Check(c);
}

// Two steps share this table, and both read the improper fraction. The reduction runs even with no
// flag up and writes its answers again as "(same)". It holds back when only the mixed number has
// changed, as the improper fraction does not yet match it, but goes ahead if the improper side was
// typed in as well. It leaves the improper flag up.
TEST(SectionSteps, SimplifiedFraction) {
  // The denominator is written before the numerator: 12/8 logs 2 and then 3, and 0/9 becomes 0/1.
  // In the rows for the decimal value, typing 1 over the simplified 7 only raises the flag; the
  // answer stays 2.33333333333333, which is 21/9 and not 1/3. That step lowers the simplified flag
  // and leaves the improper one as it was.
  const Case cases[] = {
      {&F::SimplifiedFractionStep, {}, {"simplifiedDenominator=3 (same)", "simplifiedNumerator=7 (same)", "flags {}"}},
      {&F::SimplifiedFractionStep, {{&F::improperNumerator, "42"}}, {"improperNumerator=42 {improper}", "simplifiedDenominator=3 (same)", "simplifiedNumerator=14 {improper simplified}", "flags {improper simplified}"}},
      {&F::SimplifiedFractionStep, {{&F::improperNumerator, "12"}, {&F::improperDenominator, "8"}}, {"improperNumerator=12 {improper}", "improperDenominator=8 {improper}", "simplifiedDenominator=2 {improper simplified}", "simplifiedNumerator=3 {improper simplified}", "flags {improper simplified}"}},
      {&F::SimplifiedFractionStep, {{&F::improperNumerator, "0"}}, {"improperNumerator=0 {improper}", "simplifiedDenominator=1 {improper simplified}", "simplifiedNumerator=0 {improper simplified}", "flags {improper simplified}"}},
      {&F::SimplifiedFractionStep, {{&F::improperDenominator, "0"}}, {"improperDenominator=0 {improper}", "error: Floating point division by zero.", "flags {improper}"}},
      {&F::SimplifiedFractionStep, {{&F::improperDenominator, "00"}}, {"improperDenominator=00 {improper}", "error: Floating point division by zero.", "flags {improper}"}},
      {&F::SimplifiedFractionStep, {{&F::improperNumerator, "abc"}}, {"improperNumerator=abc {improper}", "flags {improper}"}},
      {&F::SimplifiedFractionStep, {{&F::improperNumerator, "3000000000"}}, {"improperNumerator=3000000000 {improper}", "error: '3000000000' is not a valid integer value.", "flags {improper}"}},
      {&F::SimplifiedFractionStep, {{&F::mixedWhole, "3"}}, {"mixedWhole=3 {mixed}", "flags {mixed}"}},
      {&F::SimplifiedFractionStep, {{&F::mixedWhole, "3"}, {&F::improperNumerator, "10"}}, {"mixedWhole=3 {mixed}", "improperNumerator=10 {improper}", "simplifiedDenominator=9 {improper simplified}", "simplifiedNumerator=10 {improper simplified}", "flags {improper simplified}"}},
      {&F::DecimalValueStep, {}, {"flags {}"}},
      {&F::DecimalValueStep, {{&F::simplifiedNumerator, "1"}}, {"simplifiedNumerator=1 {simplified}", "decimalValue=2.33333333333333 (same)", "flags {}"}},
      {&F::DecimalValueStep, {{&F::simplifiedNumerator, "1"}, {&F::improperNumerator, "1"}, {&F::improperDenominator, "3"}}, {"simplifiedNumerator=1 {simplified}", "improperNumerator=1 {improper simplified}", "improperDenominator=3 {improper simplified}", "decimalValue=0.333333333333333", "flags {improper}"}},
      {&F::DecimalValueStep, {{&F::simplifiedNumerator, "1"}, {&F::improperDenominator, "0"}}, {"simplifiedNumerator=1 {simplified}", "improperDenominator=0 {improper simplified}", "error: Floating point division by zero.", "flags {improper simplified}"}},
      {&F::DecimalValueStep, {{&F::simplifiedNumerator, "1"}, {&F::improperDenominator, "00"}}, {"simplifiedNumerator=1 {simplified}", "improperDenominator=00 {improper simplified}", "error: Floating point division by zero.", "flags {improper simplified}"}},
      {&F::DecimalValueStep, {{&F::simplifiedNumerator, "1"}, {&F::improperNumerator, "0"}, {&F::improperDenominator, "00"}}, {"simplifiedNumerator=1 {simplified}", "improperNumerator=0 {improper simplified}", "improperDenominator=00 {improper simplified}", "error: Floating point division by zero.", "flags {improper simplified}"}},
      {&F::DecimalValueStep, {{&F::simplifiedNumerator, "1"}, {&F::improperNumerator, "x"}}, {"simplifiedNumerator=1 {simplified}", "improperNumerator=x {improper simplified}", "flags {improper simplified}"}},
      {&F::DecimalValueStep, {{&F::simplifiedNumerator, "1"}, {&F::improperNumerator, "3000000000"}}, {"simplifiedNumerator=1 {simplified}", "improperNumerator=3000000000 {improper simplified}", "error: '3000000000' is not a valid integer value.", "flags {improper simplified}"}},
  };
  for (const Case& c : cases) Check(c);
}

// The two steps form a chain. Writing the fraction raises decimalFraction, and the first step
// lowers only decimal, so the second finds its flag up. With "9,876" the fraction 2469/250 is
// already shown, both writes are "(same)", and so the second flag never goes up. The mixed number
// is the end of the chain: its writes raise nothing.
TEST(SectionSteps, DecimalRow) {
  // 0.14 is 14/100 and reduces to 7/50. An empty or blank number waits, but "abc" fails, unlike in
  // the sections for whole numbers. In the second step "1E+300" and "-" are not written as whole
  // numbers and wait, while 3000000000 is one but too large and fails. The minus sign goes to the
  // whole part if there is one: -3/2 gives -1 and 1/2, while -1/2 gives an empty whole part and
  // the numerator -1.
  const Case cases[] = {
      {&F::DecimalFractionStep, {}, {"flags {}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "0.75"}}, {"decimalNumber=0.75 {decimal}", "decimalFractionNumerator=3 {decimal decimalFraction}", "decimalFractionDenominator=4 {decimal decimalFraction}", "flags {decimalFraction}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "0.14"}}, {"decimalNumber=0.14 {decimal}", "decimalFractionNumerator=7 {decimal decimalFraction}", "decimalFractionDenominator=50 {decimal decimalFraction}", "flags {decimalFraction}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "-1.5"}}, {"decimalNumber=-1.5 {decimal}", "decimalFractionNumerator=-3 {decimal decimalFraction}", "decimalFractionDenominator=2 {decimal decimalFraction}", "flags {decimalFraction}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "0"}}, {"decimalNumber=0 {decimal}", "decimalFractionNumerator=0 {decimal decimalFraction}", "decimalFractionDenominator=1 {decimal decimalFraction}", "flags {decimalFraction}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, ""}}, {"decimalNumber= {decimal}", "flags {decimal}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, " "}}, {"decimalNumber=  {decimal}", "flags {decimal}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "abc"}}, {"decimalNumber=abc {decimal}", "error: 'abc' is not a valid floating point value.", "flags {decimal}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "1e-300"}}, {"decimalNumber=1e-300 {decimal}", "error: '1e-300' is too small to write as a fraction.", "flags {decimal}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "1e300"}}, {"decimalNumber=1e300 {decimal}", "decimalFractionNumerator=1E300 {decimal decimalFraction}", "decimalFractionDenominator=1 {decimal decimalFraction}", "flags {decimalFraction}"}},
      {&F::DecimalFractionStep, {{&F::decimalNumber, "9,876"}}, {"decimalNumber=9,876 {decimal}", "decimalFractionNumerator=2469 (same)", "decimalFractionDenominator=250 (same)", "flags {}"}, ","},
      {&F::DecimalMixedNumberStep, {}, {"flags {}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionNumerator, "7"}}, {"decimalFractionNumerator=7 {decimalFraction}", "decimalMixedWhole=", "decimalMixedNumerator=7", "decimalMixedDenominator=250 (same)", "flags {}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionNumerator, "-3"}, {&F::decimalFractionDenominator, "2"}}, {"decimalFractionNumerator=-3 {decimalFraction}", "decimalFractionDenominator=2 {decimalFraction}", "decimalMixedWhole=-1", "decimalMixedNumerator=1", "decimalMixedDenominator=2", "flags {}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionNumerator, "-1"}, {&F::decimalFractionDenominator, "2"}}, {"decimalFractionNumerator=-1 {decimalFraction}", "decimalFractionDenominator=2 {decimalFraction}", "decimalMixedWhole=", "decimalMixedNumerator=-1", "decimalMixedDenominator=2", "flags {}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionDenominator, "0"}}, {"decimalFractionDenominator=0 {decimalFraction}", "error: Floating point division by zero.", "flags {decimalFraction}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionDenominator, "00"}}, {"decimalFractionDenominator=00 {decimalFraction}", "error: Floating point division by zero.", "flags {decimalFraction}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionNumerator, "3000000000"}}, {"decimalFractionNumerator=3000000000 {decimalFraction}", "error: '3000000000' is not a valid integer value.", "flags {decimalFraction}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionNumerator, "1E+300"}}, {"decimalFractionNumerator=1E+300 {decimalFraction}", "flags {decimalFraction}"}},
      {&F::DecimalMixedNumberStep, {{&F::decimalFractionNumerator, "-"}}, {"decimalFractionNumerator=- {decimalFraction}", "flags {decimalFraction}"}},
  };
  for (const Case& c : cases) Check(c);
}

// An answer does not always lower the flag. Factors keeps it up after a zero, and prime factors
// after 0, 1 and 2, though all of these write their answer, an empty one for the primes of 0 and
// 1. The final flags of these rows are therefore part of what is tested and not left over from a
// step that waited.
TEST(SectionSteps, FactorsAndPrimeFactors) {
  // The largest factor is the typed text itself, so "010" ends its own list as "010". Zero written
  // as "00" still has every whole number as a factor, but fails for the prime factors, where "0"
  // answers. 18446743979220271189 lies just below 2^64 and splits into two primes just below 2^32;
  // the number with 23 digits is beyond that range and fails, quoted in the message.
  const Case cases[] = {
      {&F::FactorsStep, {}, {"flags {}"}},
      {&F::FactorsStep, {{&F::factorsNumber, "12"}}, {"factorsNumber=12 {factors}", "factorsAnswer=1 , 2 , 3 , 4 , 6 , 12", "flags {}"}},
      {&F::FactorsStep, {{&F::factorsNumber, "0"}}, {"factorsNumber=0 {factors}", "factorsAnswer=every whole number", "flags {factors}"}},
      {&F::FactorsStep, {{&F::factorsNumber, ""}}, {"factorsNumber= {factors}", "flags {factors}"}},
      {&F::FactorsStep, {{&F::factorsNumber, "1a"}}, {"factorsNumber=1a {factors}", "flags {factors}"}},
      {&F::FactorsStep, {{&F::factorsNumber, "010"}}, {"factorsNumber=010 {factors}", "factorsAnswer=1 , 2 , 5 , 010", "flags {}"}},
      {&F::FactorsStep, {{&F::factorsNumber, "00"}}, {"factorsNumber=00 {factors}", "factorsAnswer=every whole number", "flags {factors}"}},
      {&F::FactorsStep, {{&F::factorsNumber, "1"}}, {"factorsNumber=1 {factors}", "factorsAnswer=1", "flags {}"}},
      {&F::FactorsStep, {{&F::factorsNumber, "4294967298"}}, {"factorsNumber=4294967298 {factors}", "factorsAnswer=4294967298", "flags {}"}},
      {&F::PrimeFactorsStep, {}, {"flags {}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "360"}}, {"primeFactorsNumber=360 {primeFactors}", "primeFactorsAnswer=2 , 2 , 2 , 3 , 3 , 5", "flags {}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "0"}}, {"primeFactorsNumber=0 {primeFactors}", "primeFactorsAnswer=", "flags {primeFactors}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "1"}}, {"primeFactorsNumber=1 {primeFactors}", "primeFactorsAnswer=", "flags {primeFactors}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "2"}}, {"primeFactorsNumber=2 {primeFactors}", "primeFactorsAnswer=2", "flags {primeFactors}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, ""}}, {"primeFactorsNumber= {primeFactors}", "flags {primeFactors}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "00"}}, {"primeFactorsNumber=00 {primeFactors}", "error: Floating point division by zero.", "flags {primeFactors}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "99999989"}}, {"primeFactorsNumber=99999989 {primeFactors}", "primeFactorsAnswer=99999989", "flags {}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "18446743979220271189"}}, {"primeFactorsNumber=18446743979220271189 {primeFactors}", "primeFactorsAnswer=4294967279 , 4294967291", "flags {}"}},
      {&F::PrimeFactorsStep, {{&F::primeFactorsNumber, "99999999999999999999999"}}, {"primeFactorsNumber=99999999999999999999999 {primeFactors}", "error: '99999999999999999999999' is too large for this calculation.", "flags {primeFactors}"}},
  };
  for (const Case& c : cases) Check(c);
}

// Beyond the double range, where the conversion overflows.
TEST(SectionSteps, FactorsOfANumberTooLargeToStore) {
  // 10^400, where a double ends near 1.8 × 10^308. Unlike the message for a number too large for
  // the prime factors, this one quotes nothing. The text is put together here because a table row
  // would need all 401 digits spelled out.
  const std::string number = "1" + std::string(400, '0');
  Check({&F::FactorsStep, {{&F::factorsNumber, number}}, {"factorsNumber=" + number + " {factors}", "error: Floating point overflow.", "flags {factors}"}});
}

// The texts "", "0" and "1" are settled before the numbers are worked on, and these answers leave
// the flag up. That is why 1 and "abc" give "abc" as the multiple and 1 and "x" give 1 as the
// divisor, without the other text being refused. An "x" beside an ordinary number waits and writes
// nothing.
TEST(SectionSteps, CommonMultipleAndDivisor) {
  // "00" is not taken for the short case "0" and goes on to fail. Which error comes depends on its
  // place in the divisor: an invalid operation as the first number, a division by zero as the
  // second. An empty text is no wait here, as it clears the answer. Ordinary numbers, such as 4
  // with its multiple 60, lower the flag.
  const Case cases[] = {
      {&F::CommonMultipleStep, {}, {"flags {}"}},
      {&F::CommonMultipleStep, {{&F::multipleFirst, "4"}}, {"multipleFirst=4 {multiple}", "multipleAnswer=60 (same)", "flags {}"}},
      {&F::CommonMultipleStep, {{&F::multipleFirst, "0"}, {&F::multipleSecond, "5"}}, {"multipleFirst=0 {multiple}", "multipleSecond=5 {multiple}", "multipleAnswer=0", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleFirst, "1"}, {&F::multipleSecond, "abc"}}, {"multipleFirst=1 {multiple}", "multipleSecond=abc {multiple}", "multipleAnswer=abc", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleFirst, ""}}, {"multipleFirst= {multiple}", "multipleAnswer=", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleSecond, ""}}, {"multipleSecond= {multiple}", "multipleAnswer=", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleSecond, "0"}}, {"multipleSecond=0 {multiple}", "multipleAnswer=0", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleSecond, "1"}}, {"multipleSecond=1 {multiple}", "multipleAnswer=12", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleFirst, "x"}}, {"multipleFirst=x {multiple}", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleFirst, "00"}}, {"multipleFirst=00 {multiple}", "error: Invalid floating point operation.", "flags {multiple}"}},
      {&F::CommonMultipleStep, {{&F::multipleFirst, "99999999999999999999999"}}, {"multipleFirst=99999999999999999999999 {multiple}", "error: '99999999999999999999999' is too large for this calculation.", "flags {multiple}"}},
      {&F::CommonDivisorStep, {}, {"flags {}"}},
      {&F::CommonDivisorStep, {{&F::divisorFirst, "4"}}, {"divisorFirst=4 {divisor}", "divisorAnswer=1", "flags {}"}},
      {&F::CommonDivisorStep, {{&F::divisorFirst, "0"}, {&F::divisorSecond, "0"}}, {"divisorFirst=0 {divisor}", "divisorSecond=0 {divisor}", "divisorAnswer=enigiets behalwe 0", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorFirst, "0"}, {&F::divisorSecond, "7"}}, {"divisorFirst=0 {divisor}", "divisorSecond=7 {divisor}", "divisorAnswer=7", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorFirst, "1"}, {&F::divisorSecond, "x"}}, {"divisorFirst=1 {divisor}", "divisorSecond=x {divisor}", "divisorAnswer=1", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorFirst, ""}}, {"divisorFirst= {divisor}", "divisorAnswer=", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorSecond, "0"}}, {"divisorSecond=0 {divisor}", "divisorAnswer=12", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorSecond, "1"}}, {"divisorSecond=1 {divisor}", "divisorAnswer=1", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorSecond, ""}}, {"divisorSecond= {divisor}", "divisorAnswer=", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorFirst, "00"}}, {"divisorFirst=00 {divisor}", "error: Invalid floating point operation.", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorSecond, "00"}}, {"divisorSecond=00 {divisor}", "error: Floating point division by zero.", "flags {divisor}"}},
      {&F::CommonDivisorStep, {{&F::divisorFirst, "99999999999999999999999"}}, {"divisorFirst=99999999999999999999999 {divisor}", "error: '99999999999999999999999' is too large for this calculation.", "flags {divisor}"}},
  };
  for (const Case& c : cases) Check(c);
}

// This section writes nothing until it has every number it needs: an empty whole part waits, and
// "abc" fails instead of waiting. The failures end differently. A zero denominator leaves the flag
// up, but the whole part 1.5 is accepted as a number and fails later, with the flag already down,
// so the final flags tell the two division errors apart.
TEST(SectionSteps, ArithmeticRow) {
  // The full row follows one sum through: 150/45 + 108/45 = 258/45, both parts divided by 3 give
  // 86/15, and that is 5.73333333333333. The writes run in this order from the operator sign to
  // the decimal value. None of them raises a flag, so the row ends with "flags {}".
  const Case cases[] = {
      {&F::ArithmeticStep, {}, {"flags {}"}},
      {&F::ArithmeticStep, {{&F::secondDenominator, "5"}}, {"secondDenominator=5 {arithmetic}", "operatorSign=+ (same)", "firstConvertedNumerator=150", "firstConvertedDenominator=45", "secondConvertedNumerator=108", "secondConvertedDenominator=45", "unreducedNumerator=258", "unreducedDenominator=45", "reducedNumerator=86", "reducedDenominator=15", "reducedDecimal=5.73333333333333", "flags {}"}},
      {&F::ArithmeticStep, {{&F::firstWhole, ""}}, {"firstWhole= {arithmetic}", "flags {arithmetic}"}},
      {&F::ArithmeticStep, {{&F::firstDenominator, "0"}}, {"firstDenominator=0 {arithmetic}", "error: Floating point division by zero.", "flags {arithmetic}"}},
      {&F::ArithmeticStep, {{&F::firstWhole, "abc"}}, {"firstWhole=abc {arithmetic}", "error: 'abc' is not a valid floating point value.", "flags {arithmetic}"}},
      {&F::ArithmeticStep, {{&F::firstWhole, "1.5"}}, {"firstWhole=1.5 {arithmetic}", "error: Floating point division by zero.", "flags {}"}},
      {&F::ArithmeticStep, {{&F::firstDenominator, "00"}}, {"firstDenominator=00 {arithmetic}", "error: Floating point division by zero.", "flags {arithmetic}"}},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace
}  // namespace numlark::testing
