// What the calculations do not expect (memory running out, a failing error
// box, a search thread that throws) never stops the window for good.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "form/arithmetic_worker.h"
#include "support/form_fixture.h"

namespace numlark::testing {
namespace {

// A common-denominator search that throws once it has run longer than the
// window's thread lets it: on the search thread.
std::optional<double> ThrowsInTheBackground(double, double, SearchBudget& budget, const std::function<void()>&) {
  for (std::int64_t step = 0; step <= ArithmeticWorker::kForegroundSteps; ++step)
    if (!budget.Take()) return std::nullopt;
  throw std::bad_alloc();
}

std::optional<double> ThrowsAtOnce(double, double, SearchBudget&, const std::function<void()>&) {
  throw std::bad_alloc();
}

std::optional<double> NoDivisor(double, double, SearchBudget&) { return 1.0; }

const ArithmeticInputs kPlus{{"1", "1", "4", "2", "1", "4"}, Operation::Plus};

TEST(UnexpectedFailure, OfASearchThreadReachesTheWindowsThreadInsteadOfEndingTheProgram) {
  ArithmeticWorker worker({ThrowsInTheBackground, NoDivisor});
  EXPECT_FALSE(worker.OutcomeFor(kPlus).has_value());
  worker.Wait();
  EXPECT_THROW(worker.OutcomeFor(kPlus), std::bad_alloc);
  // Asked again, the row is searched again rather than lost.
  EXPECT_FALSE(worker.OutcomeFor(kPlus).has_value());
  worker.Wait();
}

TEST(UnexpectedFailure, EndsItsCalculationAsAReportedFailureAndTheTickGoesOn) {
  RecordingReporter reporter;
  CalculatorForm form(reporter, ".", {ThrowsAtOnce, NoDivisor});
  form.SetStartFlags();
  Type(form.factorsNumber, "12");
  form.Tick();
  EXPECT_EQ(Said(form.arithmeticMessage), "The calculation could not be completed: std::bad_alloc.");
  EXPECT_EQ(form.factorsAnswer.Text(), "1 , 2 , 3 , 4 , 6 , 12");
  EXPECT_EQ(form.decimalFractionDenominator.Text(), "250");
  EXPECT_TRUE(form.reducedDecimal.Text().empty());
  form.Tick();
  EXPECT_TRUE(reporter.shown.empty());
}

TEST(UnexpectedFailure, OfTheErrorBoxLeavesTheTicksRunning) {
  class FailingBox : public RecordingReporter {
   public:
    void ShowError(const Failure& failure) override {
      RecordingReporter::ShowError(failure);
      if (shown.size() == 1) throw std::runtime_error("no display");
    }
  } box;
  CalculatorForm form(box);
  form.SetStartFlags();
  form.Tick();
  Type(form.improperDenominator, "00");
  EXPECT_THROW(form.Click(&CalculatorForm::MixedNumberStep), std::runtime_error);
  // The box's failure left no tick blocked, nor the next click's box.
  Type(form.decimalNumber, "-");
  form.Click(&CalculatorForm::DecimalFractionStep);
  EXPECT_EQ(box.shown.back(), "'-' is not a valid floating point value.");
  Type(form.factorsNumber, "6");
  form.Tick();
  EXPECT_EQ(form.factorsAnswer.Text(), "1 , 2 , 3 , 6");
}

}  // namespace
}  // namespace numlark::testing
