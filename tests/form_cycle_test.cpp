/*
 * Drives a calculator form without a window: texts are typed, an operation is chosen, a button is
 * clicked or the timer ticks, and the fields, labels, hints and messages are read back. Typing
 * only raises a changed flag; the next tick runs the flagged calculations, whose results can feed
 * later sections within that same tick. A calculation that completes clears its flag, while one
 * that fails or waits for input keeps it raised. Many tests therefore tick once first, to settle
 * the start values, before they log writes or type. A last test checks the table of object names
 * against the form's controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "form/control_table.h"
#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

class RecalculationCycle : public FormTest {};

// The test raises nothing itself: the fixture hands over a form that has already been started. The
// six flags expected to be clear belong to calculations that wait for an edit or for another
// section's result.
TEST_F(RecalculationCycle, StartingSetsTheStartFlags) {
  const ChangedFlags& flags = form.Flags();
  EXPECT_TRUE(flags.mixedChanged && flags.simplifiedChanged && flags.decimalChanged && flags.arithmeticChanged);
  EXPECT_FALSE(flags.improperChanged || flags.decimalFractionChanged || flags.factorsChanged ||
               flags.primeFactorsChanged || flags.multipleChanged || flags.divisorChanged);
}

// SetStartFlags is left out here, so a raised flag could only come from a change handler that
// fired while the constructor filled the fields.
TEST_F(RecalculationCycle, NoChangeEventFiresWhileTheFormIsBuilt) {
  RecordingReporter quiet;
  CalculatorForm built(quiet);
  const ChangedFlags& flags = built.Flags();
  EXPECT_FALSE(flags.mixedChanged || flags.improperChanged || flags.simplifiedChanged || flags.decimalChanged ||
               flags.arithmeticChanged);
}

TEST_F(RecalculationCycle, FirstTickWritesTheHintAndLeavesTheResultCaptions) {
  // The log has to be attached before the tick, since it holds only what is written afterwards.
  LogWrites({{"improperNumerator", &form.improperNumerator}, {"improperDenominator", &form.improperDenominator}});
  form.Tick();
  EXPECT_EQ(HintOf(form.improperNumerator), "3 + ( 2 x 9 )");
  EXPECT_TRUE(writes.empty());  // 21 and 9 are already there: only the hint changes
  // These four answers are start captions. Their flags are clear at the start, so the first tick
  // has no reason to calculate them.
  EXPECT_EQ(form.factorsAnswer.Text(), "1 , 2 , 5 , 10");
  EXPECT_EQ(form.primeFactorsAnswer.Text(), "2 , 5");
  EXPECT_EQ(form.multipleAnswer.Text(), "60");
  EXPECT_EQ(form.divisorAnswer.Text(), "3");
  EXPECT_FALSE(form.Flags().mixedChanged || form.Flags().improperChanged);
  EXPECT_TRUE(reporter.shown.empty());
}

// A worded answer reaches its control as its identifier, beside the
// design's words, and leaves it with the next answer.
TEST_F(RecalculationCycle, AWordedAnswerIsHeldByItsIdentifierUntilTheNextAnswer) {
  constexpr int kDivide = 3;
  // Two zeros have every number but 0 as a common divisor, and a second operand of 0 0/9 makes the
  // division impossible, so both answers come out as words.
  Type(form.divisorFirst, "0");
  Type(form.divisorSecond, "0");
  form.operationChoice.Choose(kDivide);
  Type(form.secondWhole, "0");
  Type(form.secondNumerator, "0");
  form.Tick();
  EXPECT_EQ(form.divisorAnswer.Text(), "enigiets behalwe 0");
  EXPECT_EQ(form.divisorAnswer.WordedAnswer(), WordedAnswerId::AnyNumberButZero);
  EXPECT_EQ(form.reducedDecimal.Text(), "nee jy mag nie");
  EXPECT_EQ(form.reducedDecimal.WordedAnswer(), WordedAnswerId::DivisionRefused);
  EXPECT_FALSE(form.factorsAnswer.WordedAnswer());
  // One edit for each section is enough: 0 and 4 have the greatest common divisor 4, and dividing
  // by 0 1/9 is allowed. Both controls must then drop their identifier along with the old words.
  Type(form.divisorSecond, "4");
  Type(form.secondNumerator, "1");
  form.Tick();
  EXPECT_EQ(form.divisorAnswer.Text(), "4");
  EXPECT_FALSE(form.divisorAnswer.WordedAnswer());
  EXPECT_FALSE(form.reducedDecimal.WordedAnswer());
}

TEST_F(RecalculationCycle, FirstTickFillsEverySectionDownstreamOfItsStartValues) {
  // A single tick has to carry 2 3/9 through 21/9 and 7/3 to 2.33333333333333. In the decimal
  // section 2469/250 is 9.876, and 2469 = 9 x 250 + 219 gives the mixed number. In the arithmetic
  // section 30/9 + 24/9 = 54/9, which reduces to 6/1.
  form.Tick();
  EXPECT_EQ(form.simplifiedNumerator.Text() + "/" + form.simplifiedDenominator.Text(), "7/3");
  EXPECT_EQ(form.decimalValue.Text(), "2.33333333333333");
  EXPECT_EQ(form.decimalFractionNumerator.Text() + "/" + form.decimalFractionDenominator.Text(), "2469/250");
  EXPECT_EQ(form.decimalMixedWhole.Text() + " " + form.decimalMixedNumerator.Text() + "/" + form.decimalMixedDenominator.Text(), "9 219/250");
  EXPECT_EQ(form.operatorSign.Text(), "+");
  EXPECT_EQ(form.firstConvertedNumerator.Text() + "/" + form.firstConvertedDenominator.Text() + " " + form.secondConvertedNumerator.Text() + "/" + form.secondConvertedDenominator.Text(),
            "30/9 24/9");
  EXPECT_EQ(form.unreducedNumerator.Text() + "/" + form.unreducedDenominator.Text(), "54/9");
  EXPECT_EQ(form.reducedNumerator.Text() + "/" + form.reducedDenominator.Text() + " " + form.reducedDecimal.Text(), "6/1 6");
  const ChangedFlags& flags = form.Flags();
  EXPECT_FALSE(flags.mixedChanged || flags.improperChanged || flags.simplifiedChanged || flags.decimalChanged ||
               flags.decimalFractionChanged || flags.factorsChanged || flags.primeFactorsChanged ||
               flags.multipleChanged || flags.divisorChanged || flags.arithmeticChanged);
}

TEST_F(RecalculationCycle, OneKeystrokeFlowsThroughEveryDependentSectionInOneTick) {
  form.Tick();
  // The decimal fraction and the converted fraction are logged although no write is expected from
  // them: their absence from the list shows that an edit of the mixed number leaves independent
  // sections alone.
  LogWrites({{"improperNumerator", &form.improperNumerator}, {"improperDenominator", &form.improperDenominator}, {"simplifiedNumerator", &form.simplifiedNumerator}, {"simplifiedDenominator", &form.simplifiedDenominator},
             {"decimalValue", &form.decimalValue}, {"decimalFractionNumerator", &form.decimalFractionNumerator}, {"firstConvertedNumerator", &form.firstConvertedNumerator}});
  Type(form.mixedDenominator, "5");
  form.Tick();
  // 2 3/5 becomes 13/5, which is already in lowest terms, and then 2.6. The comparison is exact,
  // so it also fixes the order: the simplified denominator is written before its numerator, and
  // the decimal value comes last.
  EXPECT_EQ(writes, (std::vector<std::string>{"improperNumerator=13", "improperDenominator=5", "simplifiedDenominator=5", "simplifiedNumerator=13", "decimalValue=2.6"}));
  // The tick's own writes to the simplified fields count as changes too, so this flag has to be
  // raised and cleared again within the tick.
  EXPECT_FALSE(form.Flags().simplifiedChanged);
}

TEST_F(RecalculationCycle, AnImproperFractionWithTheSameLowestTermsRewritesNothing) {
  form.Tick();
  LogWrites({{"simplifiedNumerator", &form.simplifiedNumerator}, {"simplifiedDenominator", &form.simplifiedDenominator}, {"decimalValue", &form.decimalValue}});
  // 42/18 divided by 6 is again 7/3, so the simplified fields receive the texts they hold and
  // nothing further down is disturbed. The mixed number does follow, unreduced: 42 = 2 x 18 + 6.
  Type(form.improperNumerator, "42");
  Type(form.improperDenominator, "18");
  form.Tick();
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(form.mixedWhole.Text() + " " + form.mixedNumerator.Text() + "/" + form.mixedDenominator.Text(), "2 6/18");
}

TEST_F(RecalculationCycle, OneKeystrokeFlowsIntoTheImproperFractionAtTheNextTick) {
  form.Tick();
  Type(form.mixedDenominator, "5");
  EXPECT_TRUE(form.Flags().mixedChanged);
  EXPECT_FALSE(form.Flags().improperChanged);
  form.Tick();
  EXPECT_EQ(form.improperNumerator.Text(), "13");
  EXPECT_EQ(form.improperDenominator.Text(), "5");
  EXPECT_EQ(HintOf(form.improperNumerator), "3 + ( 2 x 5 )");
  // The tick wrote 13 and 5 into the improper fields. If that left improperChanged raised, the
  // next tick would take the result for a pupil's edit and convert it back.
  EXPECT_FALSE(form.Flags().mixedChanged || form.Flags().improperChanged);
}

TEST_F(RecalculationCycle, TheLastEditDecidesTheDirection) {
  form.Tick();
  Type(form.mixedWhole, "5");
  Type(form.improperNumerator, "22");
  // An edit on one side withdraws the pending edit on the other, so the typed 5 is overwritten:
  // 22/9 is 2 4/9.
  EXPECT_FALSE(form.Flags().mixedChanged);
  form.Tick();
  EXPECT_EQ(form.mixedWhole.Text(), "2");
  EXPECT_EQ(form.mixedNumerator.Text(), "4");

  // The same in the other direction: the mixed number is edited last, so 30 is discarded and 2 x 9
  // + 1 = 19 replaces it.
  Type(form.improperNumerator, "30");
  Type(form.mixedNumerator, "1");
  form.Tick();
  EXPECT_EQ(form.improperNumerator.Text(), "19");
}

TEST_F(RecalculationCycle, WritingTheTextAFieldHoldsFiresNothing) {
  form.Tick();
  int changes = 0;
  // Assigning OnChange replaces the form's own handler, so the count covers this field's change
  // events alone.
  form.improperNumerator.OnChange = [&changes] { ++changes; };
  form.improperNumerator.SetText("21");
  EXPECT_EQ(changes, 0);
  form.improperNumerator.SetText("22");
  EXPECT_EQ(changes, 1);
}

TEST_F(RecalculationCycle, ChangeHandlersSetTheFlagsOfTheirCalculation) {
  // Pointers to members let one table pair each field with its flag on a new form. The mixed and
  // improper fields are left to the tests above, because their handlers also clear each other's
  // flag.
  struct Case {
    EditControl CalculatorForm::*edit;
    bool ChangedFlags::*flag;
  } cases[] = {
      {&CalculatorForm::simplifiedNumerator, &ChangedFlags::simplifiedChanged},   {&CalculatorForm::simplifiedDenominator, &ChangedFlags::simplifiedChanged},
      {&CalculatorForm::decimalNumber, &ChangedFlags::decimalChanged},      {&CalculatorForm::decimalFractionNumerator, &ChangedFlags::decimalFractionChanged},
      {&CalculatorForm::decimalFractionDenominator, &ChangedFlags::decimalFractionChanged}, {&CalculatorForm::factorsNumber, &ChangedFlags::factorsChanged},
      {&CalculatorForm::primeFactorsNumber, &ChangedFlags::primeFactorsChanged}, {&CalculatorForm::multipleFirst, &ChangedFlags::multipleChanged},
      {&CalculatorForm::multipleSecond, &ChangedFlags::multipleChanged},    {&CalculatorForm::divisorFirst, &ChangedFlags::divisorChanged},
      {&CalculatorForm::divisorSecond, &ChangedFlags::divisorChanged},     {&CalculatorForm::firstWhole, &ChangedFlags::arithmeticChanged},
      {&CalculatorForm::firstNumerator, &ChangedFlags::arithmeticChanged},  {&CalculatorForm::firstDenominator, &ChangedFlags::arithmeticChanged},
      {&CalculatorForm::secondWhole, &ChangedFlags::arithmeticChanged},  {&CalculatorForm::secondNumerator, &ChangedFlags::arithmeticChanged},
      {&CalculatorForm::secondDenominator, &ChangedFlags::arithmeticChanged},
  };
  for (const auto& c : cases) {
    // Each case gets a form that has not been started, so neither a start flag nor an earlier case
    // can have raised the flag already.
    RecordingReporter quiet;
    CalculatorForm fresh(quiet);
    // "7a" is no number: the handler reports the change without judging the text, which is left to
    // the calculation.
    Type(fresh.*c.edit, "7a");
    EXPECT_TRUE(fresh.Flags().*c.flag);
  }
  RecordingReporter quiet;
  CalculatorForm fresh(quiet);
  fresh.operationChoice.Choose(0);
  EXPECT_FALSE(fresh.Flags().arithmeticChanged);  // the item already chosen
  fresh.operationChoice.Choose(3);
  EXPECT_TRUE(fresh.Flags().arithmeticChanged);
}

TEST_F(RecalculationCycle, AnEmptiedNumeratorKeepsTheMixedFlagAndLaterFieldsWait) {
  form.Tick();
  Type(form.mixedNumerator, "");
  // Several ticks show that waiting is stable: an incomplete input neither uses up the flag nor
  // touches the old result. The numerator 4 then completes 2 4/9, which is 22/9.
  for (int tick = 0; tick < 3; ++tick) form.Tick();
  EXPECT_TRUE(form.Flags().mixedChanged);
  EXPECT_EQ(form.improperNumerator.Text(), "21");
  Type(form.mixedNumerator, "4");
  form.Tick();
  EXPECT_FALSE(form.Flags().mixedChanged);
  EXPECT_EQ(form.improperNumerator.Text(), "22");
}

// A pupil writes a fraction below 1 without a whole part, and the way back
// writes it so.
TEST_F(RecalculationCycle, AnEmptiedWholePartIsNoWholePart) {
  form.Tick();
  Type(form.mixedWhole, "");
  form.Tick();
  EXPECT_FALSE(form.Flags().mixedChanged);
  // The missing whole part counts as 0, so 0 x 9 + 3 = 3, and 3/9 reduces to 1/3.
  EXPECT_EQ(form.improperNumerator.Text(), "3");
  EXPECT_EQ(form.simplifiedNumerator.Text() + "/" + form.simplifiedDenominator.Text(), "1/3");
  // -6/9 lies between -1 and 1, so the whole part is written as an empty text, not as 0, and the
  // numerator carries the sign.
  Type(form.improperNumerator, "-6");
  form.Tick();
  EXPECT_EQ(form.mixedWhole.Text() + "|" + form.mixedNumerator.Text() + "|" + form.mixedDenominator.Text(), "|-6|9");
}

// Each text the section's message line takes is said to a screen reader
// once, so the log of its writes is what the pupil is told.
TEST_F(RecalculationCycle, AFailureEndsItsOwnCalculationAndIsSaidOnceInPlaceWhileItsInputStays) {
  form.Tick();
  // Messages go into the same log as field writes, so the comparisons below would also reveal a
  // repeated message.
  form.mixedRowMessage.OnShow = [this] { writes.push_back("message=" + Said(form.mixedRowMessage)); };
  Type(form.improperDenominator, "00");
  Type(form.multipleFirst, "7");
  // The flag stays raised after the failure, so later ticks meet the same bad input again; ten of
  // them must still produce one message.
  for (int tick = 0; tick < 10; ++tick) form.Tick();
  EXPECT_EQ(writes, (std::vector<std::string>{"message=Floating point division by zero."}));
  EXPECT_TRUE(form.Flags().improperChanged);
  // The later calculations went on in the same tick.
  EXPECT_FALSE(form.Flags().multipleChanged);
  EXPECT_EQ(form.multipleAnswer.Text(), "105");

  // Another failing text is another failure, said once too.
  Type(form.improperDenominator, "3000000000");
  // 3000000000 is above 2147483647, the largest signed 32-bit integer, so this failure comes from
  // reading the text and not from dividing.
  for (int tick = 0; tick < 3; ++tick) form.Tick();
  EXPECT_EQ(writes.back(), "message='3000000000' is not a valid integer value.");
  // A count of two also shows that the line went straight from one failure to the next, without
  // being emptied in between.
  EXPECT_EQ(writes.size(), 2u);

  // Corrected, the calculation completes and the line is empty; broken
  // again, the failure is said again.
  Type(form.improperDenominator, "9");
  form.Tick();
  EXPECT_EQ(form.mixedWhole.Text(), "2");
  EXPECT_EQ(writes.back(), "message=");
  Type(form.improperDenominator, "00");
  form.Tick();
  EXPECT_EQ(writes.back(), "message=Floating point division by zero.");
  // No box ever took the keys.
  EXPECT_TRUE(reporter.shown.empty());
}

TEST_F(RecalculationCycle, NoTickRunsWhileTheErrorBoxIsOpen) {
  class NestedTicks : public ErrorReporter {
   public:
    // Set after construction, because the form needs its reporter first and the reporter needs the
    // form.
    CalculatorForm* form = nullptr;
    int boxes = 0;
    void ShowError(const Failure&) override {
      ++boxes;
      form->Tick();  // the box's own event loop delivers timer messages
      form->Tick();
    }
  } nested;
  CalculatorForm boxed(nested);
  nested.form = &boxed;
  boxed.SetStartFlags();
  Type(boxed.improperNumerator, "21");
  Type(boxed.improperDenominator, "00");
  // A click is used because its failure goes to the reporter, whereas a failure during a tick goes
  // to the section's message line.
  boxed.Click(&CalculatorForm::MixedNumberStep);
  EXPECT_EQ(nested.boxes, 1);
}

TEST_F(RecalculationCycle, AButtonClickReportsItsFailureEveryTime) {
  Type(form.improperDenominator, "00");
  // The failed calculation keeps its flag, so the second click runs it again. Unlike the message
  // line, the reporter is told about the same failure each time.
  form.Click(&CalculatorForm::MixedNumberStep);
  form.Click(&CalculatorForm::MixedNumberStep);
  EXPECT_EQ(reporter.shown.size(), 2u);
}

// Once a tick has cleared the flags, a click does not read a text changed
// behind the change handlers' back. (The simplified fraction has no flag of
// its own: it follows the improper fraction at every tick.)
std::string NameOf(EditControl CalculatorForm::*edit) {
  // The table stores the same pointers to members, so comparing them identifies the field without
  // a form at hand.
  const auto named = [edit](const controls::EditEntry& entry) { return entry.edit == edit; };
  // The field must be listed in kEdits, since the search result is dereferenced directly.
  return std::find_if(std::begin(controls::kEdits), std::end(controls::kEdits), named)->name;
}

TEST(CalculationGuards, NothingRunsWhileItsFlagIsClear) {
  struct Case {
    CalculatorForm::Step step;
    EditControl CalculatorForm::*input;
    const char* text;  // a text the calculation would answer otherwise
  };
  // Each text would give a different answer if the step ran: 0.5, for example, would turn the
  // decimal fraction from 2469/250 into 1/2.
  const Case cases[] = {
      {&CalculatorForm::MixedNumberStep, &CalculatorForm::mixedDenominator, "5"},
      {&CalculatorForm::DecimalValueStep, &CalculatorForm::improperNumerator, "22"},
      {&CalculatorForm::DecimalFractionStep, &CalculatorForm::decimalNumber, "0.5"},
      {&CalculatorForm::DecimalMixedNumberStep, &CalculatorForm::decimalFractionNumerator, "3"},
      {&CalculatorForm::FactorsStep, &CalculatorForm::factorsNumber, "12"},
      {&CalculatorForm::PrimeFactorsStep, &CalculatorForm::primeFactorsNumber, "12"},
      {&CalculatorForm::CommonMultipleStep, &CalculatorForm::multipleFirst, "4"},
      {&CalculatorForm::CommonDivisorStep, &CalculatorForm::divisorFirst, "5"},
      {&CalculatorForm::ArithmeticStep, &CalculatorForm::secondDenominator, "5"},
  };
  for (const Case& c : cases) {
    StartedForm run;
    CalculatorForm& form = run.form;
    form.Tick();
    EditControl& input = form.*c.input;
    // The handler has to go before the text is set; otherwise it would raise the flag and the
    // click would rightly calculate.
    input.OnChange = nullptr;
    input.SetText(c.text);
    const auto shown = [&form] {
      std::vector<std::string> texts;
      for (const auto& entry : controls::kEdits) texts.push_back((form.*entry.edit).Text() + " " + HintOf(form.*entry.edit));
      // The message lines say in words what the out-of-date marks say.
      for (const auto& entry : controls::kLabels) texts.push_back((form.*entry.label).Text());
      return texts;
    };
    // Taken after the text was replaced, so the new input is in both snapshots and only a write by
    // the step can make them differ.
    const std::vector<std::string> before = shown();
    form.Click(c.step);
    EXPECT_EQ(shown(), before) << "after " << c.text << " in the field named " << NameOf(c.input);
    EXPECT_TRUE(run.reporter.shown.empty());
  }
}

// Tools and tests reach a control by the object name its widget carries; a
// name given twice would reach the wrong one.
TEST(ControlTable, EachObjectNameReachesItsOwnControl) {
  RecordingReporter reporter;
  CalculatorForm form(reporter);
  // The set gathers names from every table, so a name shared between two kinds of control is
  // caught as well. It holds views, not copies, of the tables' strings.
  std::set<std::string_view> names;
  const auto found = [&](const char* name, const Control* control) {
    EXPECT_TRUE(names.insert(name).second) << name << " is given twice";
    // Comparing addresses tells the right control from another one of the same type.
    EXPECT_EQ(form.FindControl(name), control) << name;
  };
  for (const auto& entry : controls::kEdits) found(entry.name, &(form.*entry.edit));
  for (const auto& entry : controls::kLabels) found(entry.name, &(form.*entry.label));
  for (const auto& entry : controls::kMessageLines) found(entry.name, &(form.*entry.line));
  found(controls::kOperationChoice.name, &(form.*controls::kOperationChoice.group));
  found(controls::kArithmeticActivity.name, &(form.*controls::kArithmeticActivity.activity));
  // The buttons, panels and menus are the view's alone.
  for (const auto& entry : controls::kEqualsButtons) found(entry.name, nullptr);
  found(controls::kOutButton.name, nullptr);
  for (const auto& entry : controls::kPanels) found(entry.name, nullptr);
  for (const auto& entry : controls::kMenu) found(entry.name, nullptr);
  // This has to follow the calls above, which fill the set: a tab stop must be a name one of the
  // tables gives.
  for (const char* name : controls::kTabOrder) EXPECT_TRUE(names.contains(name)) << name;
  // An unknown name yields a null pointer, which callers can test for, as form_answers does to
  // report a missing field.
  EXPECT_EQ(form.FindControl("Edit36"), nullptr);
}

}  // namespace
}  // namespace numlark::testing
