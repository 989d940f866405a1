#include <gtest/gtest.h>

#include "form_fixture.h"

namespace numlark::testing {
namespace {

class RecalculationCycle : public FormTest {};

TEST_F(RecalculationCycle, FormCreateSetsTheStartValues) {
  const ChangedFlags& flags = form.Flags();
  EXPECT_TRUE(flags.MixedChanged && flags.SimplifiedChanged && flags.DecimalChanged && flags.ArithmeticChanged);
  EXPECT_FALSE(flags.ImproperChanged || flags.DecimalFractionChanged || flags.FactorsChanged ||
               flags.PrimeFactorsChanged || flags.MultipleChanged || flags.DivisorChanged);
}

TEST_F(RecalculationCycle, NoChangeEventFiresWhileTheFormIsBuilt) {
  RecordingReporter quiet;
  TForm1 built(quiet);
  const ChangedFlags& flags = built.Flags();
  EXPECT_FALSE(flags.MixedChanged || flags.ImproperChanged || flags.SimplifiedChanged || flags.DecimalChanged ||
               flags.ArithmeticChanged);
}

TEST_F(RecalculationCycle, FirstTickWritesTheHintAndLeavesTheResultCaptions) {
  LogWrites({{"Edit4", &form.Edit4}, {"Edit5", &form.Edit5}});
  form.Timer1Timer();
  EXPECT_EQ(form.Edit4.Hint(), "3 + ( 2 x 9 )");
  EXPECT_TRUE(writes.empty());  // 21 and 9 are already there: only the hint changes
  EXPECT_EQ(form.Label4.Text(), "1 , 2 , 5 , 10");
  EXPECT_EQ(form.Label6.Text(), "2 , 5");
  EXPECT_EQ(form.Label9.Text(), "60");
  EXPECT_EQ(form.Label12.Text(), "3");
  EXPECT_FALSE(form.Flags().MixedChanged || form.Flags().ImproperChanged);
  EXPECT_TRUE(reporter.shown.empty());
}

TEST_F(RecalculationCycle, FirstTickFillsEverySectionDownstreamOfItsStartValues) {
  form.Timer1Timer();
  EXPECT_EQ(form.Edit6.Text() + "/" + form.Edit7.Text(), "7/3");
  EXPECT_EQ(form.Edit8.Text(), "2.33333333333333");
  EXPECT_EQ(form.Edit10.Text() + "/" + form.Edit11.Text(), "2469/250");
  EXPECT_EQ(form.Edit12.Text() + " " + form.Edit13.Text() + "/" + form.Edit14.Text(), "9 219/250");
  EXPECT_EQ(form.Label13.Text(), "+");
  EXPECT_EQ(form.Edit27.Text() + "/" + form.Edit28.Text() + " " + form.Edit29.Text() + "/" + form.Edit30.Text(),
            "30/9 24/9");
  EXPECT_EQ(form.Edit31.Text() + "/" + form.Edit32.Text(), "54/9");
  EXPECT_EQ(form.Edit33.Text() + "/" + form.Edit34.Text() + " " + form.Edit35.Text(), "6/1 6");
  const ChangedFlags& flags = form.Flags();
  EXPECT_FALSE(flags.MixedChanged || flags.ImproperChanged || flags.SimplifiedChanged || flags.DecimalChanged ||
               flags.DecimalFractionChanged || flags.FactorsChanged || flags.PrimeFactorsChanged ||
               flags.MultipleChanged || flags.DivisorChanged || flags.ArithmeticChanged);
}

TEST_F(RecalculationCycle, OneKeystrokeFlowsThroughEveryDependentSectionInOneTick) {
  form.Timer1Timer();
  LogWrites({{"Edit4", &form.Edit4}, {"Edit5", &form.Edit5}, {"Edit6", &form.Edit6}, {"Edit7", &form.Edit7},
             {"Edit8", &form.Edit8}, {"Edit10", &form.Edit10}, {"Edit27", &form.Edit27}});
  Type(form.Edit3, "5");
  form.Timer1Timer();
  EXPECT_EQ(writes, (std::vector<std::string>{"Edit4=13", "Edit5=5", "Edit7=5", "Edit6=13", "Edit8=2.6"}));
  EXPECT_FALSE(form.Flags().SimplifiedChanged);
}

TEST_F(RecalculationCycle, AnImproperFractionWithTheSameLowestTermsRewritesNothing) {
  form.Timer1Timer();
  LogWrites({{"Edit6", &form.Edit6}, {"Edit7", &form.Edit7}, {"Edit8", &form.Edit8}});
  Type(form.Edit4, "42");
  Type(form.Edit5, "18");
  form.Timer1Timer();
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(form.Edit1.Text() + " " + form.Edit2.Text() + "/" + form.Edit3.Text(), "2 6/18");
}

TEST_F(RecalculationCycle, OneKeystrokeFlowsIntoTheImproperFractionAtTheNextTick) {
  form.Timer1Timer();
  Type(form.Edit3, "5");
  EXPECT_TRUE(form.Flags().MixedChanged);
  EXPECT_FALSE(form.Flags().ImproperChanged);
  form.Timer1Timer();
  EXPECT_EQ(form.Edit4.Text(), "13");
  EXPECT_EQ(form.Edit5.Text(), "5");
  EXPECT_EQ(form.Edit4.Hint(), "3 + ( 2 x 5 )");
  EXPECT_FALSE(form.Flags().MixedChanged || form.Flags().ImproperChanged);
}

TEST_F(RecalculationCycle, TheLastEditDecidesTheDirection) {
  form.Timer1Timer();
  Type(form.Edit1, "5");
  Type(form.Edit4, "22");
  EXPECT_FALSE(form.Flags().MixedChanged);
  form.Timer1Timer();
  EXPECT_EQ(form.Edit1.Text(), "2");
  EXPECT_EQ(form.Edit2.Text(), "4");

  Type(form.Edit4, "30");
  Type(form.Edit2, "1");
  form.Timer1Timer();
  EXPECT_EQ(form.Edit4.Text(), "19");
}

TEST_F(RecalculationCycle, WritingTheTextAFieldHoldsFiresNothing) {
  form.Timer1Timer();
  int changes = 0;
  form.Edit4.OnChange = [&changes] { ++changes; };
  form.Edit4.SetText("21");
  EXPECT_EQ(changes, 0);
  form.Edit4.SetText("22");
  EXPECT_EQ(changes, 1);
}

TEST_F(RecalculationCycle, ChangeHandlersSetTheFlagsOfTheirCalculation) {
  struct Case {
    TEdit TForm1::*edit;
    bool ChangedFlags::*flag;
  } cases[] = {
      {&TForm1::Edit6, &ChangedFlags::SimplifiedChanged},   {&TForm1::Edit7, &ChangedFlags::SimplifiedChanged},
      {&TForm1::Edit9, &ChangedFlags::DecimalChanged},      {&TForm1::Edit10, &ChangedFlags::DecimalFractionChanged},
      {&TForm1::Edit11, &ChangedFlags::DecimalFractionChanged}, {&TForm1::Edit15, &ChangedFlags::FactorsChanged},
      {&TForm1::Edit16, &ChangedFlags::PrimeFactorsChanged}, {&TForm1::Edit17, &ChangedFlags::MultipleChanged},
      {&TForm1::Edit18, &ChangedFlags::MultipleChanged},    {&TForm1::Edit19, &ChangedFlags::DivisorChanged},
      {&TForm1::Edit20, &ChangedFlags::DivisorChanged},     {&TForm1::Edit21, &ChangedFlags::ArithmeticChanged},
      {&TForm1::Edit22, &ChangedFlags::ArithmeticChanged},  {&TForm1::Edit23, &ChangedFlags::ArithmeticChanged},
      {&TForm1::Edit24, &ChangedFlags::ArithmeticChanged},  {&TForm1::Edit25, &ChangedFlags::ArithmeticChanged},
      {&TForm1::Edit26, &ChangedFlags::ArithmeticChanged},
  };
  for (const auto& c : cases) {
    RecordingReporter quiet;
    TForm1 fresh(quiet);
    Type(fresh.*c.edit, "7a");
    EXPECT_TRUE(fresh.Flags().*c.flag);
  }
  RecordingReporter quiet;
  TForm1 fresh(quiet);
  fresh.RadioGroup1.Choose(0);
  EXPECT_FALSE(fresh.Flags().ArithmeticChanged);  // the item already chosen
  fresh.RadioGroup1.Choose(3);
  EXPECT_TRUE(fresh.Flags().ArithmeticChanged);
}

TEST_F(RecalculationCycle, AnEmptiedWholePartKeepsTheMixedFlagAndLaterFieldsWait) {
  form.Timer1Timer();
  Type(form.Edit1, "");
  for (int tick = 0; tick < 3; ++tick) form.Timer1Timer();
  EXPECT_TRUE(form.Flags().MixedChanged);
  EXPECT_EQ(form.Edit4.Text(), "21");
  Type(form.Edit1, "1");
  form.Timer1Timer();
  EXPECT_FALSE(form.Flags().MixedChanged);
  EXPECT_EQ(form.Edit4.Text(), "12");
}

TEST_F(RecalculationCycle, AFailureEndsItsOwnCalculationAndIsReportedOnceWhileItsInputStays) {
  form.Timer1Timer();
  Type(form.Edit5, "00");
  Type(form.Edit17, "7");
  for (int tick = 0; tick < 10; ++tick) form.Timer1Timer();
  EXPECT_EQ(reporter.shown, (std::vector<std::string>{"Floating point division by zero."}));
  EXPECT_TRUE(form.Flags().ImproperChanged);
  // The later calculations went on in the same tick.
  EXPECT_FALSE(form.Flags().MultipleChanged);
  EXPECT_EQ(form.Label9.Text(), "105");

  // Another failing text is another failure: reported once too.
  Type(form.Edit4, "0");
  for (int tick = 0; tick < 3; ++tick) form.Timer1Timer();
  EXPECT_EQ(reporter.shown.back(), "Invalid floating point operation.");
  EXPECT_EQ(reporter.shown.size(), 2u);

  // Corrected, the calculation completes; broken again, it is reported again.
  Type(form.Edit5, "9");
  form.Timer1Timer();
  EXPECT_EQ(form.Edit1.Text(), "0");
  Type(form.Edit5, "00");
  form.Timer1Timer();
  EXPECT_EQ(reporter.shown.size(), 3u);
}

TEST_F(RecalculationCycle, NoTickRunsWhileTheErrorBoxIsOpen) {
  class NestedTicks : public ErrorReporter {
   public:
    TForm1* form = nullptr;
    int boxes = 0;
    void ShowError(const std::string&) override {
      ++boxes;
      form->Timer1Timer();  // the box's own event loop delivers timer messages
      form->Timer1Timer();
    }
  } nested;
  TForm1 boxed(nested);
  nested.form = &boxed;
  boxed.FormCreate();
  Type(boxed.Edit4, "21");
  Type(boxed.Edit5, "00");
  boxed.Timer1Timer();
  EXPECT_EQ(nested.boxes, 1);
}

TEST_F(RecalculationCycle, AButtonClickReportsItsFailureEveryTime) {
  Type(form.Edit5, "00");
  form.Click(&TForm1::Button1Click);
  form.Click(&TForm1::Button1Click);
  EXPECT_EQ(reporter.shown.size(), 2u);
}

TEST_F(RecalculationCycle, AClickWhileTheFlagIsClearDoesNothing) {
  form.Timer1Timer();
  LogWrites({{"Edit1", &form.Edit1}, {"Edit4", &form.Edit4}, {"Edit5", &form.Edit5}});
  form.Click(&TForm1::Button1Click);
  EXPECT_TRUE(writes.empty());
}

}  // namespace
}  // namespace numlark::testing
