// Which answers are marked as belonging to other inputs than the ones now in
// their section, and why; and that a failing calculation no longer holds up
// the sections after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/literal_arithmetic_searches.h"

namespace numlark::testing {
namespace {

// A form after its first tick, with names for its answers.
struct MarkedForm : StartedForm {
  // One tick runs before a test changes anything, so the answers on the form already belong to its
  // starting inputs. Without it, a refused input would have no earlier answer to leave behind and
  // mark.
  MarkedForm() { form.Tick(); }

  // The control pointer points into the form of the MarkedForm that made the list, so an entry
  // must not outlive that object.
  struct Named {
    const char* name;
    const Control* control;
  };
  // The order here fixes the order of Marked(), and the expected lists are compared element by
  // element, so moving an entry breaks cases that name it. An answer field left out of this list
  // could be marked wrongly without a test that uses Marked() noticing.
  std::vector<Named> Answers() const {
    return {{"mixedWhole", &form.mixedWhole},   {"mixedNumerator", &form.mixedNumerator},   {"mixedDenominator", &form.mixedDenominator},   {"improperNumerator", &form.improperNumerator},
            {"improperDenominator", &form.improperDenominator},   {"simplifiedNumerator", &form.simplifiedNumerator},   {"simplifiedDenominator", &form.simplifiedDenominator},   {"decimalValue", &form.decimalValue},
            {"decimalFractionNumerator", &form.decimalFractionNumerator}, {"decimalFractionDenominator", &form.decimalFractionDenominator}, {"decimalMixedWhole", &form.decimalMixedWhole}, {"decimalMixedNumerator", &form.decimalMixedNumerator},
            {"decimalMixedDenominator", &form.decimalMixedDenominator}, {"factorsAnswer", &form.factorsAnswer}, {"primeFactorsAnswer", &form.primeFactorsAnswer}, {"multipleAnswer", &form.multipleAnswer},
            {"divisorAnswer", &form.divisorAnswer}, {"operatorSign", &form.operatorSign}, {"firstConvertedNumerator", &form.firstConvertedNumerator},
            {"firstConvertedDenominator", &form.firstConvertedDenominator}, {"secondConvertedNumerator", &form.secondConvertedNumerator}, {"secondConvertedDenominator", &form.secondConvertedDenominator}, {"unreducedNumerator", &form.unreducedNumerator},
            {"unreducedDenominator", &form.unreducedDenominator}, {"reducedNumerator", &form.reducedNumerator}, {"reducedDenominator", &form.reducedDenominator}, {"reducedDecimal", &form.reducedDecimal}};
  }

  // "name: reason" for every answer marked out of date, in the window's order.
  std::vector<std::string> Marked() const {
    // The reason is dereferenced only after OutOfDate() has returned true, so this relies on a
    // marked control having a reason. The reason is turned into its English text, which lets a
    // case be written as a plain string such as "factorsAnswer: waiting for a whole number".
    std::vector<std::string> marked;
    for (const Named& answer : Answers())
      if (answer.control->OutOfDate()) marked.push_back(std::string(answer.name) + ": " + EnglishText(*answer.control->OutOfDateReason()));
    return marked;
  }

  // Types the texts in the given order but does not tick, so a test can make several edits and
  // have the form see them together at the next Tick(). An operation of -1 leaves the current
  // choice alone; 0 to 3 choose plus, minus, times and divide.
  void Enter(std::initializer_list<std::pair<EditControl*, const char*>> texts, int operation = -1) {
    for (auto [edit, text] : texts) Type(*edit, text);
    if (operation >= 0) form.operationChoice.Choose(operation);
  }
};

// Joins the test base with MarkedForm, so a TEST_F body reaches form, Enter() and Marked()
// directly and gets a freshly ticked form of its own.
class OutOfDate : public ::testing::Test, public MarkedForm {};

// Pairs one reason with several answers, for the usual case of one bad input holding back a whole
// group. The names must come in the order of Answers(), since the result is compared with Marked()
// as a vector.
std::vector<std::string> All(std::initializer_list<const char*> names, const std::string& reason) {
  std::vector<std::string> marked;
  for (const char* name : names) marked.push_back(std::string(name) + ": " + reason);
  return marked;
}

// The baseline for the other tests: a mark seen later comes from what the test typed, not from the
// starting state.
TEST_F(OutOfDate, TheStartedWindowShowsOnlyCurrentAnswers) { EXPECT_TRUE(Marked().empty()); }

// The fields of the mixed number row are inputs and answers at once, so the marked group depends
// on where the typing happened. A bad mixed number leaves its own three fields unmarked and marks
// the improper fraction, the lowest terms and the decimal; a bad improper fraction leaves itself
// unmarked and marks the mixed number instead.
TEST_F(OutOfDate, AnswersLeftBesideOtherInputsAreMarkedUntilTheirCalculationWritesThemAgain) {
  // The plural is the wording of sections that need several numbers; the factors and prime factors
  // sections, with one input, say "waiting for a whole number" instead.
  const std::string whole = "waiting for whole numbers";
  const std::string byZero = "the calculation failed: Floating point division by zero.";
  struct Case {
    const char* name;
    // Both steps take the form as a parameter instead of capturing one, because the loop below
    // builds a new form for each case.
    std::function<void(MarkedForm&)> leave;
    std::vector<std::string> marked;
    std::function<void(MarkedForm&)> mend;
  };
  const Case cases[] = {
      {"a letter in the mixed number",
       [](MarkedForm& t) { t.Enter({{&t.form.mixedWhole, "5"}, {&t.form.mixedNumerator, "a"}}); },
       All({"improperNumerator", "improperDenominator", "simplifiedNumerator", "simplifiedDenominator", "decimalValue"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.mixedNumerator, "3"}}); }},
      {"a denominator 0 in the mixed number",
       [](MarkedForm& t) { t.Enter({{&t.form.mixedDenominator, "0"}}); },
       All({"improperNumerator", "improperDenominator", "simplifiedNumerator", "simplifiedDenominator", "decimalValue"}, byZero),
       [](MarkedForm& t) { t.Enter({{&t.form.mixedDenominator, "4"}}); }},
      {"a sign in the improper fraction",
       [](MarkedForm& t) { t.Enter({{&t.form.improperNumerator, "+21"}}); },
       All({"mixedWhole", "mixedNumerator", "mixedDenominator", "simplifiedNumerator", "simplifiedDenominator", "decimalValue"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.improperNumerator, "22"}}); }},
      {"a decimal number that is no number",
       [](MarkedForm& t) { t.Enter({{&t.form.decimalNumber, "-"}}); },
       All({"decimalFractionNumerator", "decimalFractionDenominator", "decimalMixedWhole", "decimalMixedNumerator", "decimalMixedDenominator"},
           "the calculation failed: '-' is not a valid floating point value."),
       [](MarkedForm& t) { t.Enter({{&t.form.decimalNumber, "1.5"}}); }},
      {"a decimal number whose fraction is written in exponent notation",
       [](MarkedForm& t) { t.Enter({{&t.form.decimalNumber, "1e15"}}); },
       All({"decimalMixedWhole", "decimalMixedNumerator", "decimalMixedDenominator"}, "a mixed number is written only for a fraction of plain whole numbers"),
       [](MarkedForm& t) { t.Enter({{&t.form.decimalNumber, "1.75"}}); }},
      {"an empty decimal number",
       [](MarkedForm& t) { t.Enter({{&t.form.decimalNumber, ""}}); },
       All({"decimalFractionNumerator", "decimalFractionDenominator", "decimalMixedWhole", "decimalMixedNumerator", "decimalMixedDenominator"}, "waiting for a number"),
       [](MarkedForm& t) { t.Enter({{&t.form.decimalNumber, "2"}}); }},
      {"letters for the factors",
       [](MarkedForm& t) { t.Enter({{&t.form.factorsNumber, "abc"}}); },
       All({"factorsAnswer"}, "waiting for a whole number"),
       [](MarkedForm& t) { t.Enter({{&t.form.factorsNumber, "12"}}); }},
      {"nothing for the prime factors",
       [](MarkedForm& t) { t.Enter({{&t.form.primeFactorsNumber, ""}}); },
       All({"primeFactorsAnswer"}, "waiting for a whole number"),
       [](MarkedForm& t) { t.Enter({{&t.form.primeFactorsNumber, "12"}}); }},
      {"a letter for the common multiple",
       [](MarkedForm& t) { t.Enter({{&t.form.multipleFirst, "4x"}}); },
       All({"multipleAnswer"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.multipleFirst, "4"}}); }},
      {"a sign for the common divisor",
       [](MarkedForm& t) { t.Enter({{&t.form.divisorSecond, "+8"}}); },
       All({"divisorAnswer"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.divisorSecond, "8"}}); }},
      {"a denominator 0 in the arithmetic row",
       [](MarkedForm& t) { t.Enter({{&t.form.secondDenominator, "0"}}); },
       All({"operatorSign", "firstConvertedNumerator", "firstConvertedDenominator", "secondConvertedNumerator", "secondConvertedDenominator", "unreducedNumerator", "unreducedDenominator", "reducedNumerator", "reducedDenominator", "reducedDecimal"},
           byZero),
       [](MarkedForm& t) { t.Enter({{&t.form.secondDenominator, "5"}}); }},
      {"an overflowing product",
       [](MarkedForm& t) {
         // Each operand fits a double, but the product of the wholes is 1e600, far beyond the
         // largest double of about 1.8e308. The numerators are set to 0 so that the whole parts
         // alone decide the size, and operation 2 is multiplication. Setting the second whole to 1
         // later brings the product back into range.
         t.Enter({{&t.form.firstWhole, "1e300"}, {&t.form.firstNumerator, "0"}, {&t.form.secondWhole, "1e300"}, {&t.form.secondNumerator, "0"}},
                 2);
       },
       // The unreduced numerator overflows when it is stored: the row writes
       // none of its answers.
       All({"operatorSign", "firstConvertedNumerator", "firstConvertedDenominator", "secondConvertedNumerator", "secondConvertedDenominator", "unreducedNumerator", "unreducedDenominator", "reducedNumerator", "reducedDenominator", "reducedDecimal"},
           "the calculation failed: Floating point overflow."),
       [](MarkedForm& t) { t.Enter({{&t.form.secondWhole, "1"}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each case keeps texts and the chosen operation from carrying over; the
    // overflow case, for one, leaves 1e300 and multiplication behind.
    MarkedForm t;
    c.leave(t);
    t.form.Tick();
    EXPECT_EQ(t.Marked(), c.marked);
    c.mend(t);
    t.form.Tick();
    // Mending must clear the whole list, not just the fields the case named. Comparing with an
    // empty vector, rather than testing empty(), makes a failure print the marks that remain.
    EXPECT_EQ(t.Marked(), std::vector<std::string>{});
  }
}

// A fixed phrase written in place of numbers is still the result for the present inputs, so it
// must not be marked like an answer left over from earlier ones.
TEST_F(OutOfDate, ShortAnswersAndTheRefusalAreCurrent) {
  // Operation 3 divides. Whole 0 and numerator 0 make the second operand 0 while its denominator
  // stays usable, so the row writes its refusal as an answer; a denominator of 0 would make the
  // calculation fail and mark the row instead.
  Enter({{&form.factorsNumber, "0"}, {&form.primeFactorsNumber, "1"}, {&form.divisorFirst, "0"}, {&form.divisorSecond, "0"}, {&form.secondWhole, "0"}, {&form.secondNumerator, "0"}}, 3);
  form.Tick();
  EXPECT_EQ(form.factorsAnswer.Text(), "every whole number");
  EXPECT_EQ(form.reducedDecimal.Text(), "nee jy mag nie");
  for (const Control* answer : std::initializer_list<const Control*>{&form.factorsAnswer, &form.primeFactorsAnswer, &form.divisorAnswer, &form.reducedDecimal})
    EXPECT_FALSE(answer->OutOfDate());
}

TEST_F(OutOfDate, AnAnswerConfirmedUnchangedIsCurrentAndAnUntouchedOneStaysCurrent) {
  // 42/18 has the lowest terms 7/3 already shown: nothing is rewritten, and
  // the decimal value, which follows the lowest terms, stays current.
  Enter({{&form.improperNumerator, "42"}, {&form.improperDenominator, "18"}});
  form.Tick();
  // 42/18 divided through by 6 is 7/3, and 7/3 written to 15 significant digits is this text.
  EXPECT_EQ(form.decimalValue.Text(), "2.33333333333333");
  EXPECT_TRUE(Marked().empty());
}

TEST_F(OutOfDate, MarkingChangesNoTextNoFlagAndNoMessage) {
  Enter({{&form.decimalNumber, "-"}, {&form.factorsNumber, "abc"}});
  form.Tick();
  // Stops here if nothing was marked, since the checks below would then say nothing about the
  // effect of marking.
  ASSERT_FALSE(Marked().empty());
  // These texts are still the answers of the first tick, the factors of 10 among them: a refused
  // input leaves the old answer standing and adds the mark beside it.
  EXPECT_EQ(form.factorsAnswer.Text(), "1 , 2 , 5 , 10");
  EXPECT_EQ(form.decimalFractionNumerator.Text(), "2469");
  // Both change flags are still up after the tick, so marking an answer does not count as having
  // dealt with the edit.
  EXPECT_TRUE(form.Flags().decimalChanged && form.Flags().factorsChanged);
  EXPECT_EQ(Said(form.decimalRowMessage), "'-' is not a valid floating point value.");
  EXPECT_EQ(Said(form.factorsMessage), "waiting for a whole number");
}

TEST_F(OutOfDate, AFailedCalculationsReasonHoldsItsFailureAsTheLineAndTheBoxSayIt) {
  Enter({{&form.decimalNumber, "-"}});
  form.Tick();
  // The failure is held as a message id with the offending text, not as a finished sentence, so
  // the reason, the line and the failure list can be compared by value.
  const Failure failure = CalculationMessage{CalculationMessageId::NotAValidFloat, "-"};
  EXPECT_EQ(form.decimalFractionNumerator.OutOfDateReason(), (Reason{ReasonId::CalculationFailed, failure}));
  // The mixed number that follows the fraction waits for the reason at the root.
  EXPECT_EQ(form.decimalMixedWhole.OutOfDateReason(), form.decimalFractionNumerator.OutOfDateReason());
  EXPECT_EQ(form.decimalRowMessage.Message(), std::optional<LineMessage>(failure));
  // Exactly one entry: the mixed number shares the reason of the fraction it follows but adds no
  // failure of its own.
  EXPECT_EQ(form.CurrentFailures(), std::vector<Failure>{failure});
}

TEST_F(OutOfDate, AFailureNoLongerHoldsUpTheSectionsAfterIt) {
  Enter({{&form.decimalNumber, "-"}});
  // This tick makes the decimal failure stand before the other sections are edited. With all the
  // edits in one tick, the test would not show that an older failure leaves later work alone.
  form.Tick();
  Enter({{&form.factorsNumber, "12"}, {&form.multipleFirst, "4"}, {&form.multipleSecond, "6"}});
  form.Tick();
  EXPECT_EQ(Said(form.decimalRowMessage), "'-' is not a valid floating point value.");
  EXPECT_EQ(form.factorsAnswer.Text(), "1 , 2 , 3 , 4 , 6 , 12");
  EXPECT_EQ(form.multipleAnswer.Text(), "12");
  EXPECT_FALSE(form.factorsAnswer.OutOfDate() || form.multipleAnswer.OutOfDate());
}

TEST(OutOfDateWhileSearching, TheRowsEarlierAnswersSayTheyAreStillBeingWorkedOut) {
  // The step-by-step searches take the row past the window's own budget.
  RecordingReporter reporter;
  // Built directly rather than through MarkedForm, because the two search functions are handed
  // over in the constructor.
  CalculatorForm form(reporter, ".", {LiteralCommonDenominator, LiteralCommonDivisor});
  form.SetStartFlags();
  form.Tick();
  // G = 0.25, a million candidates down from 1000000.25.
  Type(form.firstWhole, "0");
  Type(form.firstNumerator, "1000000.5");
  Type(form.firstDenominator, "1000000.25");
  // The second operand is 0 1/1, which is 1, so multiplying keeps 1000000.5/1000000.25 and the
  // slow part is finding the divisor 0.25 for the reduction.
  Type(form.secondWhole, "0");
  Type(form.secondNumerator, "1");
  Type(form.secondDenominator, "1");
  form.operationChoice.Choose(static_cast<int>(Operation::Multiply));
  form.Tick();
  // The search must still be running after this tick; if it had finished, there would be no
  // unfinished answer whose reason could be checked.
  ASSERT_TRUE(form.arithmeticBusy.Active());
  EXPECT_EQ(form.reducedDecimal.OutOfDateReason(), Reason{ReasonId::StillBeingWorkedOut});
  // Waiting replaces any guess about how long the search takes, and the tick after it lets the
  // form bring the row up to date before the marks are read.
  form.WaitForArithmeticSearch();
  form.Tick();
  EXPECT_FALSE(form.arithmeticBusy.Active());
  EXPECT_FALSE(form.reducedDecimal.OutOfDate());
}

TEST(FailureReports, EachSectionSaysItsOwnFailureInPlace) {
  MarkedForm two;
  Type(two.form.improperDenominator, "00");
  Type(two.form.decimalNumber, "-");
  // Several ticks with both failures standing show that the messages stay in their lines and that
  // repeating the work does not send anything to the reporter.
  for (int tick = 0; tick < 3; ++tick) two.form.Tick();
  EXPECT_EQ(Said(two.form.mixedRowMessage), "Floating point division by zero.");
  EXPECT_EQ(Said(two.form.decimalRowMessage), "'-' is not a valid floating point value.");
  EXPECT_EQ(Said(two.form.arithmeticMessage), "");
  EXPECT_TRUE(two.reporter.shown.empty());

  // An improper numerator beyond 32 bits fails both the lowest terms and the
  // decimal value with the same message: said once, in their section.
  StartedForm same;
  // The starting whole part is 2, so the improper numerator is 2 × 1073741823 + 2 = 2147483648,
  // one more than the largest signed 32-bit integer. The conversion still writes it, and the
  // calculations that read it back refuse it.
  Type(same.form.mixedNumerator, "2");
  Type(same.form.mixedDenominator, "1073741823");
  same.form.Tick();
  EXPECT_EQ(same.form.improperNumerator.Text(), "2147483648");
  EXPECT_EQ(Said(same.form.mixedRowMessage), "'2147483648' is not a valid integer value.");
}

}  // namespace
}  // namespace numlark::testing
