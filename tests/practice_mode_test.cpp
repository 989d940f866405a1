// The form in practice: the pupil answers, the tick writes nothing, each
// "=" checks its question's answers and its line says the verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/working_pane_state.h"
#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

// A form that has worked out its start texts, then practises.
struct Practising : public FormTest {
  // The tick has to come first: in practice a tick writes no answer, and the tests count on the
  // start questions, such as the mixed number 2 3/9, already being in the fields.
  Practising() {
    form.Tick();
    form.SetPractising(true);
  }
  // The verdict the line holds, as a page reads it: "kind misconception".
  static std::string VerdictOf(const MessageLineControl& line) {
    // An empty result means the line holds no message, while a message of another kind gives "not
    // a verdict", so a failing comparison tells the two apart.
    if (!line.Message()) return "";
    const auto* shown = std::get_if<PracticeVerdict>(&*line.Message());
    if (!shown) return "not a verdict";
    const practice::Verdict& verdict = shown->verdict;
    // The misconception follows after a space only where the verdict names one, as in "wrong
    // missing-factor" against a bare "right". A verdict's number is not part of this text; the
    // tests see it through the sentence the line says.
    return std::string(practice::IdOf(verdict.kind)) + (verdict.misconception ? " " + std::string(practice::IdOf(*verdict.misconception)) : "");
  }
};

TEST_F(Practising, TheAnswersAreLeftEmptyForThePupil) {
  for (const Field* answer : std::vector<const Field*>{&form.improperNumerator, &form.simplifiedDenominator, &form.decimalValue, &form.decimalMixedWhole,
                                                       &form.factorsAnswer, &form.primeFactorsAnswer, &form.multipleAnswer, &form.divisorAnswer,
                                                       &form.firstConvertedNumerator, &form.reducedDecimal})
    EXPECT_EQ(answer->Text(), "");
  // The questions keep their start texts, which shows that entering practice empties the answers
  // alone and not the whole form.
  EXPECT_EQ(form.mixedWhole.Text(), "2");
  EXPECT_EQ(form.factorsNumber.Text(), "10");
}

TEST_F(Practising, TheTickWritesNoAnswer) {
  // These are answers to the start questions, and the questions are changed below. 2 3/9 gives 21
  // ninths, but 1 3/9 gives 12, so a tick that still worked out the row would replace the 21 and
  // the test would notice.
  form.improperNumerator.SetText("21");
  form.decimalFractionNumerator.SetText("2469");
  form.factorsAnswer.SetText("1 , 2 , 5 , 10");
  form.reducedNumerator.SetText("6");
  Type(form.mixedWhole, "1");
  Type(form.decimalNumber, "0.5");
  Type(form.factorsNumber, "12");
  Type(form.firstWhole, "5");
  form.Tick();
  EXPECT_EQ(form.improperNumerator.Text(), "21");
  EXPECT_EQ(form.decimalFractionNumerator.Text(), "2469");
  EXPECT_EQ(form.factorsAnswer.Text(), "1 , 2 , 5 , 10");
  EXPECT_EQ(form.reducedNumerator.Text(), "6");
  // An answer that no longer fits its question is not marked out of date either, and the row stays
  // silent until its "=" is clicked.
  EXPECT_FALSE(form.improperNumerator.OutOfDate());
  EXPECT_EQ(Said(form.mixedRowMessage), "");
}

// One row of the table below: the texts to put in, the step to click and what the line must then
// hold. The field pointers lead into the fixture's own form, so a row is only usable inside the
// test that builds it. The line is a pointer to member, applied to the form after the click.
struct Check {
  const char* name;
  std::vector<std::pair<Field*, std::string>> typed;
  CalculatorForm::Step button;
  MessageLineControl CalculatorForm::*line;
  std::string verdict;
  std::string said;
};

TEST_F(Practising, EachEqualsChecksTheAnswersToItsQuestion) {
  // The rows run in order on one form, and texts stay from row to row. Button11Operand types only
  // the converted operand and the result, so it still asks 1/2 + 1/3 from the row before: 5/6 is
  // right, but 1/6 is not 1/2, and the operand is what gets named. A field can also change its
  // part: the improper fraction is the answer in Button1 and the question in Button2. Button11
  // leaves the converted operands blank without being called incomplete, unlike the blank
  // numerator in Button6.
  const Check checks[] = {
      {"Button1", {{&form.mixedWhole, "2"}, {&form.mixedNumerator, "3"}, {&form.mixedDenominator, "4"}, {&form.improperNumerator, "5"}, {&form.improperDenominator, "4"}},
       &CalculatorForm::MixedNumberStep, &CalculatorForm::mixedRowMessage, "wrong whole-added-to-numerator",
       "Not right yet. The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator."},
      {"Button2", {{&form.improperNumerator, "6"}, {&form.improperDenominator, "8"}, {&form.simplifiedNumerator, "6"}, {&form.simplifiedDenominator, "8"}},
       &CalculatorForm::SimplifiedFractionStep, &CalculatorForm::mixedRowMessage, "right-value not-lowest-terms",
       "The value is right. It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor."},
      {"Button4", {{&form.simplifiedNumerator, "3"}, {&form.simplifiedDenominator, "4"}, {&form.decimalValue, "0.75"}},
       &CalculatorForm::DecimalValueStep, &CalculatorForm::mixedRowMessage, "right", "Right!"},
      {"Button5", {{&form.decimalNumber, "0.14"}, {&form.decimalFractionNumerator, "14"}, {&form.decimalFractionDenominator, "10"}},
       &CalculatorForm::DecimalFractionStep, &CalculatorForm::decimalRowMessage, "wrong wrong-place-value",
       "Not right yet. The place value is out by a power of ten: count the digits after the decimal point."},
      {"Button6", {{&form.decimalFractionNumerator, "7"}, {&form.decimalFractionDenominator, "4"}, {&form.decimalMixedWhole, "1"}, {&form.decimalMixedNumerator, ""}, {&form.decimalMixedDenominator, "4"}},
       &CalculatorForm::DecimalMixedNumberStep, &CalculatorForm::decimalRowMessage, "incomplete",
       "Fill in the numerator of the decimal number as a mixed number with a number."},
      {"Button7", {{&form.factorsNumber, "10"}, {&form.factorsAnswer, "1, 2, 10"}},
       &CalculatorForm::FactorsStep, &CalculatorForm::factorsMessage, "wrong missing-factor", "Not right yet. 5 is a factor too, and it is missing from the list."},
      {"Button8", {{&form.primeFactorsNumber, "12"}, {&form.primeFactorsAnswer, "2 6"}},
       &CalculatorForm::PrimeFactorsStep, &CalculatorForm::factorsMessage, "wrong not-prime", "Not right yet. 6 is not a prime number: it can be divided further."},
      {"Button9", {{&form.multipleFirst, "4"}, {&form.multipleSecond, "6"}, {&form.multipleAnswer, "24"}},
       &CalculatorForm::CommonMultipleStep, &CalculatorForm::multipleDivisorMessage, "wrong product-not-lowest",
       "Not right yet. The product of the numbers is a common multiple, but not the lowest one."},
      {"Button10", {{&form.divisorFirst, "12"}, {&form.divisorSecond, "18"}, {&form.divisorAnswer, "6"}},
       &CalculatorForm::CommonDivisorStep, &CalculatorForm::multipleDivisorMessage, "right", "Right!"},
      {"Button11", {{&form.firstWhole, "0"}, {&form.firstNumerator, "1"}, {&form.firstDenominator, "2"}, {&form.secondWhole, "0"}, {&form.secondNumerator, "1"},
                    {&form.secondDenominator, "3"}, {&form.reducedNumerator, "2"}, {&form.reducedDenominator, "5"}},
       &CalculatorForm::ArithmeticStep, &CalculatorForm::arithmeticMessage, "wrong added-across",
       "Not right yet. The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator."},
      {"Button11Operand", {{&form.firstConvertedNumerator, "1"}, {&form.firstConvertedDenominator, "6"}, {&form.reducedNumerator, "5"}, {&form.reducedDenominator, "6"}},
       &CalculatorForm::ArithmeticStep, &CalculatorForm::arithmeticMessage, "wrong",
       "Not right yet: look again at the numerator of the first operand as a fraction."},
  };
  for (const Check& check : checks) {
    // Names the row in a failure, since every row fails at the same two expectations below.
    SCOPED_TRACE(check.name);
    for (const auto& [field, text] : check.typed) field->SetText(text);
    form.Click(check.button);
    // The verdict and the sentence are compared separately, so a change of wording fails only the
    // second expectation.
    EXPECT_EQ(VerdictOf(form.*check.line), check.verdict);
    EXPECT_EQ(Said(form.*check.line), check.said);
  }
}

TEST_F(Practising, AQuestionTheSectionWaitsOnIsNotChecked) {
  // With no denominator there is no question to judge, so the click leaves the section's waiting
  // message in place of a verdict.
  Type(form.mixedDenominator, "");
  form.Click(&CalculatorForm::MixedNumberStep);
  EXPECT_EQ(Said(form.mixedRowMessage), "waiting for whole numbers");
}

// Typing an answer into the improper fraction does not turn the row round:
// out of practice, the mixed number the pupil asked is worked out again.
TEST_F(Practising, BackOutEverySectionIsWorkedOutAgain) {
  Type(form.mixedWhole, "1");
  Type(form.improperNumerator, "99");
  Type(form.firstWhole, "5");
  form.factorsAnswer.SetText("1, 2");
  // Puts a verdict on the line, as 5 and 10 are missing from the list. Without it the expectation
  // that leaving practice clears the line would hold trivially.
  form.Click(&CalculatorForm::FactorsStep);
  form.SetPractising(false);
  EXPECT_EQ(Said(form.factorsMessage), "");
  // The answers are worked out by this tick: 1 3/9 is 12 ninths, replacing the typed 99, and 5 3/9
  // + 2 2/3 is 8.
  form.Tick();
  EXPECT_EQ(form.mixedWhole.Text(), "1");
  EXPECT_EQ(form.improperNumerator.Text(), "12");
  EXPECT_EQ(form.factorsAnswer.Text(), "1 , 2 , 5 , 10");
  EXPECT_EQ(form.reducedNumerator.Text(), "8");
}

TEST_F(Practising, AnswerFieldsAreThePupils) {
  for (const Control* answer : std::vector<const Control*>{&form.improperNumerator, &form.decimalValue, &form.factorsAnswer, &form.divisorAnswer, &form.reducedDecimal})
    EXPECT_TRUE(form.AnswersInPractice(*answer));
  // The operator sign belongs to the question just as the numbers do.
  for (const Control* question : std::vector<const Control*>{&form.mixedWhole, &form.decimalNumber, &form.factorsNumber, &form.firstWhole, &form.operatorSign})
    EXPECT_FALSE(form.AnswersInPractice(*question));
}

// The pane gives the working of the question as hints: all but its last
// step, which gives the answer, until the pupil has checked once; a wrong
// check opens it at the step the pupil's way parts from.
TEST_F(Practising, HintsKeepTheAnswerStepUntilAfterACheck) {
  Type(form.factorsNumber, "20");
  WorkingPaneState pane;
  // The pane keeps its own state, so this is called again after each change to the form that the
  // pane should show.
  const auto follow = [&] {
    pane.Follow(form.ShownWorking());
    pane.FollowHint(form.CurrentPracticeHint());
  };
  follow();
  const std::size_t steps = pane.Steps().size();
  // With a single step, steps - 1 would be 0 and the checks below would say nothing about holding
  // back the last step.
  ASSERT_GT(steps, 1u);
  EXPECT_EQ(pane.Steps().front().kind, StepKind::FactorPairs);
  pane.ShowAllSteps(true);
  EXPECT_EQ(pane.Shown(), steps - 1);
  pane.ShowAllSteps(false);
  // As many presses as there are steps would be enough to reach the last one, so stopping at steps
  // - 1 shows that the answer step is withheld.
  for (std::size_t i = 0; i < steps; ++i) pane.NextStep();
  EXPECT_EQ(pane.Shown(), steps - 1);
  EXPECT_FALSE(pane.MoreToUncover());

  // The factors of 20 without 5, separated by spaces alone.
  form.factorsAnswer.SetText("1 2 4 10 20");
  form.Click(&CalculatorForm::FactorsStep);
  // The presses above had uncovered steps - 1 steps; going back to the first lets the count below
  // show where the hint opens the pane.
  pane.FromFirstStep();
  follow();
  EXPECT_EQ(pane.Shown(), 1u);  // opened at the factor pairs, where 5 shows
  pane.ShowAllSteps(true);
  EXPECT_EQ(pane.Shown(), steps);

  // A new question hides its answer step again.
  Type(form.factorsNumber, "12");
  follow();
  ASSERT_GT(pane.Steps().size(), 1u);
  // Showing all steps is still switched on from above, so only the withheld answer step is
  // missing. The size is read afresh because the working of 12 need not have as many steps as that
  // of 20.
  EXPECT_EQ(pane.Shown(), pane.Steps().size() - 1);
}

TEST_F(Practising, HintsFollowTheQuestionTypedInto) {
  Type(form.divisorFirst, "18");
  // 15 is the second number's start text, which the test leaves alone.
  EXPECT_EQ(form.ShownWorking(), GreatestCommonDivisorWorking(18, 15));
  Type(form.firstWhole, "1");
  // Typing in another section moves the working there. Only the first whole part was typed; the
  // other five numbers and the plus sign are the start question.
  EXPECT_EQ(form.ShownWorking(), ArithmeticRowWorking({{"1", "3", "9", "2", "2", "3"}, Operation::Plus}));
}

TEST(NotPractising, HasNoHints) {
  // A plain form is built here because the Practising fixture would already have switched practice
  // on. The reporter is declared first so that it outlives the form that is given it.
  RecordingReporter reporter;
  CalculatorForm form(reporter);
  EXPECT_EQ(form.CurrentPracticeHint(), std::nullopt);
}

}  // namespace
}  // namespace numlark::testing
