// Which answers are marked as belonging to other inputs than the ones now in
// their section, and why; and that a failing calculation no longer holds up
// the sections after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace numlark::testing {
namespace {

// A form after its first tick, with names for its answers.
struct MarkedForm : StartedForm {
  MarkedForm() { form.Timer1Timer(); }

  struct Named {
    const char* name;
    const Control* control;
  };
  std::vector<Named> Answers() const {
    return {{"Edit1", &form.Edit1},   {"Edit2", &form.Edit2},   {"Edit3", &form.Edit3},   {"Edit4", &form.Edit4},
            {"Edit5", &form.Edit5},   {"Edit6", &form.Edit6},   {"Edit7", &form.Edit7},   {"Edit8", &form.Edit8},
            {"Edit10", &form.Edit10}, {"Edit11", &form.Edit11}, {"Edit12", &form.Edit12}, {"Edit13", &form.Edit13},
            {"Edit14", &form.Edit14}, {"Label4", &form.Label4}, {"Label6", &form.Label6}, {"Label9", &form.Label9},
            {"Label12", &form.Label12}, {"Label13", &form.Label13}, {"Edit27", &form.Edit27},
            {"Edit28", &form.Edit28}, {"Edit29", &form.Edit29}, {"Edit30", &form.Edit30}, {"Edit31", &form.Edit31},
            {"Edit32", &form.Edit32}, {"Edit33", &form.Edit33}, {"Edit34", &form.Edit34}, {"Edit35", &form.Edit35}};
  }

  // "name: reason" for every answer marked out of date, in the window's order.
  std::vector<std::string> Marked() const {
    std::vector<std::string> marked;
    for (const Named& answer : Answers())
      if (answer.control->OutOfDate()) marked.push_back(std::string(answer.name) + ": " + answer.control->OutOfDateReason());
    return marked;
  }

  void Enter(std::initializer_list<std::pair<TEdit*, const char*>> texts, int operation = -1) {
    for (auto [edit, text] : texts) Type(*edit, text);
    if (operation >= 0) form.RadioGroup1.Choose(operation);
  }
};

class OutOfDate : public ::testing::Test, public MarkedForm {};

std::vector<std::string> All(std::initializer_list<const char*> names, const std::string& reason) {
  std::vector<std::string> marked;
  for (const char* name : names) marked.push_back(std::string(name) + ": " + reason);
  return marked;
}

TEST_F(OutOfDate, TheStartedWindowShowsOnlyCurrentAnswers) { EXPECT_TRUE(Marked().empty()); }

TEST_F(OutOfDate, AnswersLeftBesideOtherInputsAreMarkedUntilTheirCalculationWritesThemAgain) {
  const std::string whole = "waiting for whole numbers";
  const std::string arithmetic = "waiting for two mixed numbers whose denominators are not 0";
  struct Case {
    const char* name;
    std::function<void(MarkedForm&)> leave;
    std::vector<std::string> marked;
    std::function<void(MarkedForm&)> mend;
  };
  const Case cases[] = {
      {"a letter in the mixed number",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit1, "5"}, {&t.form.Edit2, "a"}}); },
       All({"Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit2, "3"}}); }},
      {"a denominator 0 in the mixed number, emptied",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit3, "0"}}); },
       All({"Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit3, "4"}}); }},
      {"a sign in the improper fraction",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit4, "-21"}}); },
       All({"Edit1", "Edit2", "Edit3", "Edit6", "Edit7", "Edit8"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit4, "22"}}); }},
      {"a decimal number that is no number",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit9, "-"}}); },
       All({"Edit10", "Edit11", "Edit12", "Edit13", "Edit14"},
           "the calculation failed: '-' is not a valid floating point value."),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit9, "1.5"}}); }},
      {"a negative decimal number",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit9, "-1.75"}}); },
       All({"Edit12", "Edit13", "Edit14"}, "a mixed number is written only for a fraction of plain whole numbers"),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit9, "1.75"}}); }},
      {"an empty decimal number",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit9, ""}}); },
       All({"Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}, "waiting for a number"),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit9, "2"}}); }},
      {"letters for the factors",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit15, "abc"}}); },
       All({"Label4"}, "waiting for a whole number"),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit15, "12"}}); }},
      {"nothing for the prime factors",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit16, ""}}); },
       All({"Label6"}, "waiting for a whole number"),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit16, "12"}}); }},
      {"a letter for the common multiple",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit17, "4x"}}); },
       All({"Label9"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit17, "4"}}); }},
      {"a sign for the common divisor",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit20, "+8"}}); },
       All({"Label12"}, whole),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit20, "8"}}); }},
      {"a denominator 0 in the arithmetic row",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit26, "0"}}); },
       All({"Label13", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35"},
           arithmetic),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit26, "5"}}); }},
      {"a refused division keeps the sign and the working of the sum",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit25, "0"}}, 3); },
       All({"Label13", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34"},
           "dividing by 0 is not allowed"),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit25, "1"}}); }},
      {"a negative difference keeps the reduced result",
       [](MarkedForm& t) { t.Enter({{&t.form.Edit21, "1"}, {&t.form.Edit24, "5"}}, 1); },
       All({"Edit32", "Edit33", "Edit34", "Edit35"}, "a negative difference is not reduced"),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit24, "0"}}); }},
      {"an overflowing product",
       [](MarkedForm& t) {
         t.Enter({{&t.form.Edit21, "1e300"}, {&t.form.Edit22, "0"}, {&t.form.Edit24, "1e300"}, {&t.form.Edit25, "0"}},
                 2);
       },
       // The unreduced numerator is written before it is stored and overflows.
       All({"Edit32", "Edit33", "Edit34", "Edit35"}, "the calculation failed: Floating point overflow."),
       [](MarkedForm& t) { t.Enter({{&t.form.Edit24, "1"}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkedForm t;
    c.leave(t);
    t.form.Timer1Timer();
    EXPECT_EQ(t.Marked(), c.marked);
    c.mend(t);
    t.form.Timer1Timer();
    EXPECT_EQ(t.Marked(), std::vector<std::string>{});
  }
}

TEST_F(OutOfDate, ShortAnswersAndTheRefusalAreCurrent) {
  Enter({{&form.Edit15, "0"}, {&form.Edit16, "1"}, {&form.Edit19, "0"}, {&form.Edit20, "0"}, {&form.Edit25, "0"}}, 3);
  form.Timer1Timer();
  EXPECT_EQ(form.Label4.Text(), "0");
  EXPECT_EQ(form.Edit35.Text(), "nee jy mag nie");
  for (const Control* answer : std::initializer_list<const Control*>{&form.Label4, &form.Label6, &form.Label12, &form.Edit35})
    EXPECT_FALSE(answer->OutOfDate());
}

TEST_F(OutOfDate, AnAnswerConfirmedUnchangedIsCurrentAndAnUntouchedOneStaysCurrent) {
  // 42/18 has the lowest terms 7/3 already shown: nothing is rewritten, and
  // the decimal value, which follows the lowest terms, stays current.
  Enter({{&form.Edit4, "42"}, {&form.Edit5, "18"}});
  form.Timer1Timer();
  EXPECT_EQ(form.Edit8.Text(), "2.33333333333333");
  EXPECT_TRUE(Marked().empty());
}

TEST_F(OutOfDate, MarkingChangesNoTextNoFlagAndNoMessage) {
  MarkedForm plain;
  Enter({{&form.Edit9, "-"}, {&form.Edit15, "abc"}});
  Type(plain.form.Edit9, "-");
  Type(plain.form.Edit15, "abc");
  form.Timer1Timer();
  plain.form.Timer1Timer();
  ASSERT_FALSE(Marked().empty());
  EXPECT_EQ(form.Label4.Text(), "1 , 2 , 5 , 10");
  EXPECT_EQ(form.Edit10.Text(), plain.form.Edit10.Text());
  EXPECT_EQ(reporter.shown, plain.reporter.shown);
}

TEST_F(OutOfDate, AFailureNoLongerHoldsUpTheSectionsAfterIt) {
  Enter({{&form.Edit9, "-"}});
  form.Timer1Timer();
  Enter({{&form.Edit15, "12"}, {&form.Edit17, "4"}, {&form.Edit18, "6"}});
  form.Timer1Timer();
  EXPECT_EQ(reporter.shown, std::vector<std::string>{"'-' is not a valid floating point value."});
  EXPECT_EQ(form.Label4.Text(), "1 , 2 , 3 , 4 , 6 , 12");
  EXPECT_EQ(form.Label9.Text(), "12");
  EXPECT_FALSE(form.Label4.OutOfDate() || form.Label9.OutOfDate());
}

TEST(FailureReports, EachNewFailureOfATickIsShownOnceInTheTicksOrder) {
  MarkedForm two;
  Type(two.form.Edit5, "00");
  Type(two.form.Edit9, "-");
  for (int tick = 0; tick < 3; ++tick) two.form.Timer1Timer();
  EXPECT_EQ(two.reporter.shown, (std::vector<std::string>{"Floating point division by zero.",
                                                          "'-' is not a valid floating point value."}));

  // An improper numerator beyond 32 bits fails both the lowest terms and the
  // decimal value with the same message: one box.
  StartedForm same;
  Type(same.form.Edit2, "2");
  Type(same.form.Edit3, "1073741823");
  same.form.Timer1Timer();
  EXPECT_EQ(same.form.Edit4.Text(), "2147483648");
  EXPECT_EQ(same.reporter.shown, std::vector<std::string>{"'2147483648' is not a valid integer value."});
}

}  // namespace
}  // namespace numlark::testing
