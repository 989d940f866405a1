// "New exercise" and the teacher's set on the form, headless: the question
// fields of the section last used are filled, the set is worked through in
// order, and its tally counts the first tries.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "form/exercise_fields.h"
#include "support/form_fixture.h"
#include "practice/exercise_answer.h"

namespace numlark::testing {
namespace {

using practice::Exercise;
using practice::ExerciseGenerator;
using practice::Level;
using practice::Question;

// The fields come in the order of Exercise::texts, so the result can be compared with a drawn
// exercise directly.
std::vector<std::string> QuestionTexts(CalculatorForm& form, Question question) {
  std::vector<std::string> texts;
  for (const EditControl* field : FieldsOf(form, question).question) texts.push_back(field->Text());
  return texts;
}

// The cast is to a reference, so an answer control that isn't a Field throws std::bad_cast instead
// of being skipped.
std::vector<std::string> AnswerTexts(CalculatorForm& form, Question question) {
  std::vector<std::string> texts;
  for (const Control* answer : FieldsOf(form, question).answers) texts.push_back(dynamic_cast<const Field&>(*answer).Text());
  return texts;
}

struct LastUsed {
  const char* name;
  // A function and not a pointer, because each test builds its own form and the control must be
  // taken from that one.
  std::function<const Control&(CalculatorForm&)> field;
  Question question;
};

// Answer fields choose a kind as well as question fields do: improperDenominator leads to the
// mixed number question. The decimal row has two kinds, since its number asks for a fraction and
// its mixed number fields ask for a mixed number.
const LastUsed kLastUsed[] = {
    {"MixedNumber", [](CalculatorForm& f) -> const Control& { return f.mixedNumerator; }, Question::MixedToImproper},
    {"ImproperFraction", [](CalculatorForm& f) -> const Control& { return f.improperDenominator; }, Question::MixedToImproper},
    {"LowestTerms", [](CalculatorForm& f) -> const Control& { return f.simplifiedNumerator; }, Question::LowestTerms},
    {"DecimalValue", [](CalculatorForm& f) -> const Control& { return f.decimalValue; }, Question::DecimalValue},
    {"DecimalNumber", [](CalculatorForm& f) -> const Control& { return f.decimalNumber; }, Question::DecimalToFraction},
    {"DecimalMixedNumber", [](CalculatorForm& f) -> const Control& { return f.decimalMixedWhole; }, Question::FractionToMixed},
    {"Factors", [](CalculatorForm& f) -> const Control& { return f.factorsAnswer; }, Question::Factors},
    {"PrimeFactors", [](CalculatorForm& f) -> const Control& { return f.primeFactorsNumber; }, Question::PrimeFactors},
    {"CommonMultiple", [](CalculatorForm& f) -> const Control& { return f.multipleSecond; }, Question::LowestCommonMultiple},
    {"CommonDivisor", [](CalculatorForm& f) -> const Control& { return f.divisorFirst; }, Question::HighestCommonFactor},
    {"ArithmeticOperation", [](CalculatorForm& f) -> const Control& { return f.operationChoice; }, Question::Arithmetic},
    {"ArithmeticResult", [](CalculatorForm& f) -> const Control& { return f.reducedDecimal; }, Question::Arithmetic},
};

class NewExercise : public ::testing::TestWithParam<LastUsed>, public StartedForm {};

// Outside practice the tick answers it as it answers anything typed: with
// the section's own answer, and no message.
TEST_P(NewExercise, FillsTheQuestionOfTheSectionLastUsedAndTheTickAnswersIt) {
  form.Tick();
  // This makes the control's section the one last used. It has to come before NewExercise, which
  // takes the kind of question from it.
  form.FollowWorkingOf(GetParam().field(form));
  form.Exercises().SetLevel(Level::UnlikeDenominators);
  form.Exercises().NewExercise();

  // A second generator with the form's start seed gives the same first exercise. This holds only
  // while NewExercise is the first draw the form makes from that seed.
  const Exercise expected = ExerciseGenerator(ExerciseRound::kStartSeed).Next(GetParam().question, Level::UnlikeDenominators);
  EXPECT_EQ(QuestionTexts(form, GetParam().question), expected.texts);
  EXPECT_EQ(form.Exercises().Current(), expected);
  if (GetParam().question == Question::Arithmetic) {
    // The list index is compared with the enumerator's value, so the entries of operationChoice
    // must stand in the order of Operation.
    EXPECT_EQ(form.operationChoice.ItemIndex(), static_cast<int>(expected.operation));
  }

  form.Tick();
  // One tick may not be enough for the arithmetic row, so the test waits for its search and ticks
  // again before reading the answers.
  form.WaitForArithmeticSearch();
  form.Tick();
  EXPECT_EQ(form.CurrentFailures(), std::vector<Failure>{});
  const std::vector<std::string> answers = AnswerTexts(form, GetParam().question);
  const std::optional<practice::ExerciseAnswer> own = practice::AnswerOf(expected);
  ASSERT_TRUE(own.has_value());
  // Each expected text may stand in any answer field, because a section can show more than its own
  // answer. Order and extra texts aren't checked.
  for (const std::string& answer : own->texts)
    EXPECT_NE(std::find(answers.begin(), answers.end(), answer), answers.end()) << answer;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Exercises, NewExercise, ::testing::ValuesIn(kLastUsed), [](const auto& info) { return std::string(info.param.name); });

class ExerciseRoundTest : public FormTest {
 protected:
  // A reference into the form that the base class holds; the base is built first, so the form
  // exists by the time this is bound.
  ExerciseRound& exercises = form.Exercises();
};

// Filling the fields uses them; the kind stays the one last chosen until
// the pupil uses another section.
TEST_F(ExerciseRoundTest, TheNextExerciseIsOfTheSameKindUntilAnotherSectionIsUsed) {
  form.FollowWorkingOf(form.decimalValue);
  // This generator runs in step with the form's own. Each NewExercise must match one Next call
  // here, including the draw after the section changes, or all later comparisons shift.
  ExerciseGenerator generator(ExerciseRound::kStartSeed);
  for (int i = 0; i < 3; ++i) {
    exercises.NewExercise();
    EXPECT_EQ(exercises.Current(), generator.Next(Question::DecimalValue, Level::LikeDenominators));
  }
  Type(form.factorsNumber, "12");
  exercises.NewExercise();
  EXPECT_EQ(exercises.Current(), generator.Next(Question::Factors, Level::LikeDenominators));
}

TEST_F(ExerciseRoundTest, AnotherSeedGivesOtherExercisesAndTheSameSeedTheSame) {
  // Every call builds its own form, so nothing carries over between seeds. Reseed comes before the
  // first draw, and firstWhole makes the exercises arithmetic ones.
  const auto firstFive = [](std::uint64_t seed) {
    RecordingReporter reporter;
    CalculatorForm other(reporter);
    other.Exercises().Reseed(seed);
    other.FollowWorkingOf(other.firstWhole);
    std::vector<Exercise> drawn;
    for (int i = 0; i < 5; ++i) {
      other.Exercises().NewExercise();
      drawn.push_back(*other.Exercises().Current());
    }
    return drawn;
  };
  EXPECT_EQ(firstFive(5), firstFive(5));
  EXPECT_NE(firstFive(5), firstFive(6));
}

TEST(ExerciseRound, ADecimalNumberIsWrittenWithTheFormsDecimalSign) {
  RecordingReporter reporter;
  CalculatorForm form(reporter, ",");
  form.FollowWorkingOf(form.decimalNumber);
  form.Exercises().NewExercise();
  const std::string expected = ExerciseGenerator(ExerciseRound::kStartSeed).Next(Question::DecimalToFraction, Level::LikeDenominators).texts[0];
  // The generator writes a point, so the expected text is rebuilt around it: 0.5 would become 0,5.
  EXPECT_EQ(form.decimalNumber.Text(), expected.substr(0, expected.find('.')) + "," + expected.substr(expected.find('.') + 1));
  // The exercise still counts as current, although the field's text differs from the drawn one in
  // its decimal sign.
  EXPECT_TRUE(form.Exercises().Current().has_value());
}

// A wrong answer stays no answer of the new exercise.
TEST_F(ExerciseRoundTest, TheAnswersOfTheExerciseBeforeAreEmptied) {
  form.Tick();
  // Without an answer here first, finding the field empty later would prove nothing.
  ASSERT_NE(form.factorsAnswer.Text(), "");
  form.FollowWorkingOf(form.factorsNumber);
  // No tick follows before the field is read, since a tick would answer the new question and fill
  // it again.
  exercises.NewExercise();
  EXPECT_EQ(form.factorsAnswer.Text(), "");
}

TEST_F(ExerciseRoundTest, ASetIsWorkedThroughInOrderAndThenLeft) {
  // An empty error list means that the set was read. Opening it also puts its first exercise in
  // the fields at once, without a call to NewExercise.
  ASSERT_EQ(exercises.OpenSet("2 3/4 improper; lcm 8 12; 1/2 + 1/3"), std::vector<practice::SetError>{});
  EXPECT_EQ(QuestionTexts(form, Question::MixedToImproper), (std::vector<std::string>{"2", "3", "4"}));
  // The values are the exercise's place in the set, the size of the set, the number right at the
  // first try and whether the set is finished.
  EXPECT_EQ(exercises.Progress(), (ExerciseRound::SetProgress{1, 3, 0, false}));
  exercises.NewExercise();
  EXPECT_EQ(QuestionTexts(form, Question::LowestCommonMultiple), (std::vector<std::string>{"8", "12"}));
  exercises.NewExercise();
  EXPECT_EQ(QuestionTexts(form, Question::Arithmetic), (std::vector<std::string>{"0", "1", "2", "0", "1", "3"}));
  EXPECT_EQ(exercises.Progress(), (ExerciseRound::SetProgress{3, 3, 0, false}));
  // Going on from the last exercise only marks the set as finished, and the place stays 3 of 3. It
  // takes one more call to leave the set.
  exercises.NewExercise();
  EXPECT_EQ(exercises.Progress(), (ExerciseRound::SetProgress{3, 3, 0, true}));
  exercises.NewExercise();
  EXPECT_EQ(exercises.Progress(), std::nullopt);
  // This is the generator's very first draw, so working through the set used none. The kind is
  // arithmetic because the set's last exercise was.
  EXPECT_EQ(exercises.Current(), ExerciseGenerator(ExerciseRound::kStartSeed).Next(Question::Arithmetic, Level::LikeDenominators));
}

TEST_F(ExerciseRoundTest, ASetThatCannotBeReadChangesNothing) {
  ASSERT_EQ(exercises.OpenSet("lcm 8 12"), std::vector<practice::SetError>{});
  // The first exercise can be read and the second can't, yet the set as a whole is refused. Errors
  // number the exercises from 1.
  const std::vector<practice::SetError> errors = exercises.OpenSet("factors 12; 1/2 +");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].exercise, 2u);
  EXPECT_EQ(exercises.Progress(), (ExerciseRound::SetProgress{1, 1, 0, false}));
  EXPECT_EQ(QuestionTexts(form, Question::LowestCommonMultiple), (std::vector<std::string>{"8", "12"}));
}

TEST_F(ExerciseRoundTest, TheTallyCountsOnlyAnExercisesFirstCheck) {
  ASSERT_EQ(exercises.OpenSet("factors 12; primes 12; hcf 4 6; lcm 4 6"), std::vector<practice::SetError>{});
  int changes = 0;
  // Attached after OpenSet, so opening the set isn't among the changes counted.
  exercises.OnChange = [&] { ++changes; };
  exercises.AnswerChecked(Question::Factors, true);
  // A later wrong check doesn't take back the point from the first one.
  exercises.AnswerChecked(Question::Factors, false);
  EXPECT_EQ(exercises.Progress()->rightAtFirstTry, 1u);
  exercises.NewExercise();
  exercises.AnswerChecked(Question::PrimeFactors, false);  // wrong first, then right
  exercises.AnswerChecked(Question::PrimeFactors, true);
  exercises.NewExercise();
  exercises.AnswerChecked(Question::Factors, true);  // another section's check
  Type(form.divisorFirst, "8");                      // the question changed
  exercises.AnswerChecked(Question::HighestCommonFactor, true);
  EXPECT_EQ(exercises.Progress(), (ExerciseRound::SetProgress{3, 4, 1, false}));
  // The repeated checks, the check of another section and the check of the altered question report
  // nothing.
  EXPECT_EQ(changes, 4);  // the first check, two new exercises and the second's check
}

// In practice each "=" checks the pupil's answer; the set's tally counts
// the first check of each exercise that is right, and an answer still
// incomplete is no try.
TEST_F(ExerciseRoundTest, PracticeChecksCountInTheTallyOnlyAtTheFirstTry) {
  form.SetPractising(true);
  ASSERT_EQ(exercises.OpenSet("lcm 4 6; 6/8 lowest; hcf 12 18"), std::vector<practice::SetError>{});
  // An incomplete answer mustn't use up the first try, so the 12 that follows, the right multiple
  // of 4 and 6, still counts.
  form.Click(&CalculatorForm::CommonMultipleStep);  // nothing answered yet
  form.multipleAnswer.SetText("12");
  form.Click(&CalculatorForm::CommonMultipleStep);
  exercises.NewExercise();
  Type(form.simplifiedNumerator, "6");  // right in value, not in lowest terms
  Type(form.simplifiedDenominator, "8");
  // 6/8 equals 3/4 but isn't reduced, so this is a wrong first try and the correct 3/4 below no
  // longer adds to the tally.
  form.Click(&CalculatorForm::SimplifiedFractionStep);
  Type(form.simplifiedNumerator, "3");
  Type(form.simplifiedDenominator, "4");
  form.Click(&CalculatorForm::SimplifiedFractionStep);
  exercises.NewExercise();
  form.divisorAnswer.SetText("6");
  form.Click(&CalculatorForm::CommonDivisorStep);
  // The two points come from the multiple and from the divisor of 12 and 18, which is 6.
  EXPECT_EQ(exercises.Progress(), (ExerciseRound::SetProgress{3, 3, 2, false}));
}

}  // namespace
}  // namespace numlark::testing
