/*
 * Checks the words a screen reader would need for fractions, mixed numbers, plain numbers and
 * whole working steps, in the designed English and six languages. The first test builds a Sentence
 * from typed texts and compares what ShownMessage makes of it. The second sends complete steps
 * through SpokenInUse, which looks up the sentence, the times sign and the fraction words in the
 * language in use. Both depend on that shared language setting, so UseLanguage has to run before
 * anything is put into words, and the fixture puts the designed language back afterwards.
 */
#include <QCoreApplication>
#include <array>

#include "form/step_maths.h"
#include "qt/language.h"
#include "qt/shown_text.h"
#include "sections/working_text.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

// The languages in the order of the table's columns; the texts as
// designed speak English.
constexpr std::array<const char*, 7> kCodes = {kAsDesigned, "af", "de", "en", "es", "fr", "nl"};

class SpokenForms : public ::testing::Test {
 protected:
  // The language in use outlives a test, so without this a later test in the same process would
  // start in the last language of a loop. TearDown also runs after a failed assertion.
  void TearDown() override { UseLanguage(kAsDesigned); }
};

TEST_F(SpokenForms, EachLanguageSaysANumberAsItsSchoolsDo) {
  struct Case {
    const char* name;
    // An empty text is not nullptr: "" still goes to SpokenMixedNumber, and with 2 and 5 it must
    // give "2 fifths" with no "and".
    const char* whole;        // nullptr: a fraction
    const char* numerator;    // or the number, where there is no denominator
    // Looked at before whole, so a row with nullptr here is read as a plain number whatever whole
    // holds.
    const char* denominator;  // nullptr: a number on its own
    // A row with too few texts still compiles and holds nullptr for the languages left out, so a
    // new language needs a text in every row as well as a larger array size here and in kCodes.
    std::array<const char*, 7> said;  // in the order of kCodes
  } cases[] = {
      {"a negative mixed number", "-1", "2", "3",
       {"minus 1 and 2 thirds", "minus 1 en 2 derdes", "minus 1 und 2 Drittel", "minus 1 and 2 thirds", "menos 1 y 2 tercios",
        "moins 1 et 2 tiers", "min 1 en 2 derde"}},
      {"a mixed number", "3", "1", "8",
       {"3 and 1 eighth", "3 en 1 agtste", "3 und 1 Achtel", "3 and 1 eighth", "3 y 1 octavo", "3 et 1 huitième", "3 en 1 achtste"}},
      {"a mixed number without its whole part", "", "2", "5",
       {"2 fifths", "2 vyfdes", "2 Fünftel", "2 fifths", "2 quintos", "2 cinquièmes", "2 vijfde"}},
      {"an improper fraction", nullptr, "5", "3",
       {"5 thirds", "5 derdes", "5 Drittel", "5 thirds", "5 tercios", "5 tiers", "5 derde"}},
      {"one half", nullptr, "1", "2", {"1 half", "1 half", "1 Halbes", "1 half", "1 medio", "1 demi", "1 half"}},
      {"halves", nullptr, "3", "2", {"3 halves", "3 halwes", "3 Halbe", "3 halves", "3 medios", "3 demis", "3 halven"}},
      {"quarters", nullptr, "3", "4", {"3 quarters", "3 kwarte", "3 Viertel", "3 quarters", "3 cuartos", "3 quarts", "3 kwart"}},
      {"the last fraction word", nullptr, "1", "12",
       {"1 twelfth", "1 twaalfde", "1 Zwölftel", "1 twelfth", "1 doceavo", "1 douzième", "1 twaalfde"}},
      {"past the fraction words", nullptr, "7", "50",
       {"7 over 50", "7 oor 50", "7 durch 50", "7 over 50", "7 sobre 50", "7 sur 50", "7 gedeeld door 50"}},
      {"thirteenths are said as a number", nullptr, "5", "13",
       {"5 over 13", "5 oor 13", "5 durch 13", "5 over 13", "5 sobre 13", "5 sur 13", "5 gedeeld door 13"}},
      {"over 1", nullptr, "3", "1", {"3 over 1", "3 oor 1", "3 durch 1", "3 over 1", "3 sobre 1", "3 sur 1", "3 gedeeld door 1"}},
      {"zero parts, singular in French", nullptr, "0", "5",
       {"0 fifths", "0 vyfdes", "0 Fünftel", "0 fifths", "0 quintos", "0 cinquième", "0 vijfde"}},
      {"a negative numerator", nullptr, "-3", "8",
       {"minus 3 eighths", "minus 3 agtstes", "minus 3 Achtel", "minus 3 eighths", "menos 3 octavos", "moins 3 huitièmes",
        "min 3 achtste"}},
      {"a negative denominator as typed", nullptr, "2", "-3",
       {"2 over minus 3", "2 oor minus 3", "2 durch minus 3", "2 over minus 3", "2 sobre menos 3", "2 sur moins 3",
        "2 gedeeld door min 3"}},
      {"leading zeros", nullptr, "01", "04", {"01 quarter", "01 kwart", "01 Viertel", "01 quarter", "01 cuarto", "01 quart", "01 kwart"}},
      {"an empty numerator", nullptr, "", "4", {"empty over 4", "leeg oor 4", "leer durch 4", "empty over 4", "vacío sobre 4", "vide sur 4", "leeg gedeeld door 4"}},
      {"a decimal numerator", nullptr, "2.5", "3", {"2.5 over 3", "2.5 oor 3", "2.5 durch 3", "2.5 over 3", "2.5 sobre 3", "2.5 sur 3", "2.5 gedeeld door 3"}},
      {"a whole number stays digits", nullptr, "12", nullptr, {"12", "12", "12", "12", "12", "12", "12"}},
      {"zero", nullptr, "0", nullptr, {"0", "0", "0", "0", "0", "0", "0"}},
      {"a negative whole number", nullptr, "-40", nullptr, {"minus 40", "minus 40", "minus 40", "minus 40", "menos 40", "moins 40", "min 40"}},
      {"a negative decimal number", nullptr, "-0,25", nullptr, {"minus 0,25", "minus 0,25", "minus 0,25", "minus 0,25", "menos 0,25", "moins 0,25", "min 0,25"}},
      {"a lone minus is no number", nullptr, "-", nullptr, {"-", "-", "-", "-", "-", "-", "-"}},
      {"nor is a minus before a word", nullptr, "-x", nullptr, {"-x", "-x", "-x", "-x", "-x", "-x", "-x"}},
      {"a decimal number without its 0", nullptr, "-.5", nullptr, {"minus .5", "minus .5", "minus .5", "minus .5", "menos .5", "moins .5", "min .5"}},
  };
  for (std::size_t language = 0; language < kCodes.size(); ++language) {
    // SpokenNumber gets no rules, yet "-40" must become "menos 40" in Spanish and "min 40" in
    // Dutch, so the word for the minus depends on this call coming first.
    UseLanguage(kCodes[language]);
    // The rules carry what differs by grammar and not by word: over 5, a 0 takes the plural in
    // English ("0 fifths") but the singular in French ("0 cinquième").
    const SpokenRules rules = SpokenRulesOf(kCodes[language]);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kCodes[language]) + ": " + c.name);
      // The nullptr fields pick the function: "12" alone is a number, "3", "1", "8" a mixed
      // number, and nullptr, "5", "3" a fraction.
      const Sentence sentence = !c.denominator ? SpokenNumber(c.numerator)
                                : c.whole      ? SpokenMixedNumber(c.whole, c.numerator, c.denominator, rules)
                                               : SpokenFraction(c.numerator, c.denominator, rules);
      // An EXPECT lets the loops go on, so one run reports each wrong text in each language; the
      // trace above says which row and language it was.
      EXPECT_EQ(ShownMessage(sentence).toStdString(), c.said[language]);
    }
  }
}

// Takes everything but the step from the language in use, so the caller must have called
// UseLanguage. The sentence and its times sign are looked up in the same language because
// SpokenStep has to find that very sign in the sentence.
std::string SpokenInUse(const Step& step) {
  const auto translate = [](const char* source, const char* comment) {
    // An empty comment goes on as nullptr, which is Qt's default for a text without a
    // disambiguation.
    return QCoreApplication::translate(kTextContext, source, *comment ? comment : nullptr).toStdString();
  };
  // The temporary std::string lives until the whole expression ends, so the pointer from c_str()
  // stays valid while translate reads it.
  const std::string pattern = QCoreApplication::translate("Working", std::string(WorkingTemplate(step)).c_str()).toStdString();
  const std::string times = QCoreApplication::translate("Working", TimesSignSourceText(), TimesSignComment()).toStdString();
  return SpokenStep(pattern, step, ".", times, SpokenRulesOf(LanguageInUse().toStdString()), translate);
}

// The sentence's signs are the language's own (a dot for times, a colon for
// divided by in German), and a colon that only punctuates stays a word.
TEST_F(SpokenForms, AStepIsSaidWithTheSignsOfItsLanguagesSentence) {
  const Step mixedToImproper{StepKind::MixedToImproper,
                             {Whole::Of(2), Whole::Of(9), Whole::Of(3), Whole::Of(21), MixedNumber{Whole::Of(2), Whole::Of(3), Whole::Of(9)},
                              Fraction{Whole::Of(21), Whole::Of(9)}}};
  // The reciprocal 4/3 is handed in as a value of its own, not worked out from 3/4. The sentence
  // says the first value twice: 1/2 : 3/4 = 1/2 ⋅ 4/3.
  const Step division{StepKind::DivisionByReciprocal,
                      {Fraction{Whole::Of(1), Whole::Of(2)}, Fraction{Whole::Of(3), Whole::Of(4)}, Fraction{Whole::Of(4), Whole::Of(3)}}};
  struct Case {
    const char* code;
    // A reference, so two rows can share one step; the steps must outlive the table, as the locals
    // above do.
    const Step& step;
    const char* said;
  } cases[] = {
      {"en", mixedToImproper,
       "Whole number part times denominator, plus numerator: 2 times 9 plus 3 equals 21, so 2 and 3 ninths equals 21 ninths."},
      {"de", mixedToImproper, "Ganze Zahl mal Nenner, plus Zähler: 2 mal 9 plus 3 gleich 21, also 2 und 3 Neuntel gleich 21 Neuntel."},
      {"de", division,
       "Durch einen Bruch teilt man, indem man mit seinem Kehrwert multipliziert: 1 Halbes geteilt durch 3 Viertel gleich 1 Halbes mal 4 "
       "Drittel."},
      {"fr", division,
       "Diviser par une fraction, c'est multiplier par son inverse : 1 demi divisé par 3 quarts égale 1 demi fois 4 tiers."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UseLanguage(c.code);
    EXPECT_EQ(SpokenInUse(c.step), c.said);
  }
}

}  // namespace
}  // namespace numlark::testing
