// A teacher's set on paper: each exercise asked in a sentence of its own,
// and the section's own answer written as a pupil writes it, with its
// working, for the teacher's page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/set_worksheet.h"
#include "practice/teacher_set.h"

namespace numlark {
namespace {

struct Printed {
  const char* exercise;
  const char* question;
  const char* answer;
};

// The lines are typed with a decimal point, yet 0.35 is expected back as 0,35 because the
// separator passed in is a comma. Answers to sums stay improper fractions: -2 1/3 − -1/4 is -28/12
// + 3/12, hence -25/12 and not a mixed number.
const Printed kPrinted[] = {
    {"2 3/4 improper", "Write 2 3/4 as an improper fraction.", "11/4"},
    {"-2 3/4 improper", "Write -2 3/4 as an improper fraction.", "-11/4"},
    {"6/8 lowest", "Write 6/8 in lowest terms.", "3/4"},
    {"3/8 decimal", "Write 3/8 as a decimal number.", "0,375"},
    {"0.35 fraction", "Write 0,35 as a fraction in lowest terms.", "7/20"},
    {"11/4 mixed", "Write 11/4 as a mixed number.", "2 3/4"},
    {"factors 12", "List the factors of 12.", "1 , 2 , 3 , 4 , 6 , 12"},
    {"primes 12", "Write 12 as a product of prime factors.", "2 , 2 , 3"},
    {"lcm 4 6", "Find the lowest common multiple of 4 and 6.", "12"},
    {"hcf 12 18", "Find the highest common factor of 12 and 18.", "6"},
    {"1/2 : 1/3", "1/2 ÷ 1/3 =", "3/2"},
    {"2 1/2 x 2", "2 1/2 × 2 =", "5"},
    {"-2 1/3 - -1/4", "-2 1/3 − -1/4 =", "-25/12"},
};

TEST(SetWorksheet, AsksEachExerciseInASentenceAndAnswersItWithItsWorking) {
  std::string text;
  for (const Printed& printed : kPrinted) text += std::string(printed.exercise) + "\n";
  const practice::TeacherSet set = practice::ReadTeacherSet(text);
  // The rows are read as one text, one exercise per line, so a refused line would shift those
  // after it; the test stops here rather than compare the wrong pairs.
  ASSERT_EQ(set.errors, std::vector<practice::SetError>{});
  const std::vector<WorksheetEntry> sheet = SetWorksheet(set.exercises, ",");
  // The loop indexes the table by the sheet's positions, so the two lengths have to match first.
  ASSERT_EQ(sheet.size(), std::size(kPrinted));
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    SCOPED_TRACE(kPrinted[i].exercise);
    // Numbers printed for the pupil start at 1, the index at 0.
    EXPECT_EQ(sheet[i].number, i + 1);
    EXPECT_EQ(EnglishText(sheet[i].question), kPrinted[i].question);
    EXPECT_EQ(sheet[i].answer, kPrinted[i].answer);
    // Only the presence of a working is checked here, not its wording.
    EXPECT_FALSE(sheet[i].working.empty());
  }
}

}  // namespace
}  // namespace numlark
