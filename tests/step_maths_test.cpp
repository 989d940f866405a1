/*
 * Checks the forms a working step takes besides its plain text: spoken words, text that breaks
 * only between words, and MathML. Shared sample steps are put into their sentence templates by
 * SpokenStep, UnbrokenStepText and StepMarkup, and the results are compared with fixed texts. The
 * last two are also turned back into plain text and held against WorkingText, so the forms cannot
 * drift from the step's own wording. Apart from one test with German and French signs, the
 * sentences are the program's untranslated ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "form/step_maths.h"
#include "sections/working_text.h"

namespace numlark {
namespace {

Whole W(std::int64_t value) { return Whole::Of(value); }
// Nothing is reduced: F(21, 9) is expected back as "21 ninths", not as 7 thirds.
Fraction F(std::int64_t numerator, std::int64_t denominator) { return {W(numerator), W(denominator)}; }

// The values stand in the order the sentence numbers its places: 2 × 9 + 3 = 21, then the mixed
// number and the fraction it equals.
const Step kMixedToImproper{StepKind::MixedToImproper, {W(2), W(9), W(3), W(21), MixedNumber{W(2), W(3), W(9)}, F(21, 9)}};
// The minus sits on the whole part but counts for the whole number: -1 2/3 is -(1 × 3 + 2)/3 =
// -5/3. The whole part is therefore given once more without its sign, as W(1).
const Step kNegativeMixed{StepKind::NegativeMixedToImproper, {MixedNumber{W(-1), W(2), W(3)}, W(1), W(3), W(2), F(-5, 3)}};
// Only 2/3 is a value; the -1, 1 and 0 of the result belong to the sentence, which tests that
// numbers written there are treated as mathematics too.
const Step kBetween{StepKind::BetweenMinusOneAndOne, {F(2, 3)}};
// Each pair is a base and its exponent: 2^3 × 3^2 = 8 × 9 = 72.
const Step kPowers{StepKind::PrimePowers, {W(72), PowerProduct{{{2, 3}, {3, 2}}}}};
const Step kPairs{StepKind::FactorPairs, {W(10), PairList{{{1, 10}, {2, 5}}}}};
const Step kFactorsOf{StepKind::FactorsOf, {W(12), NumberList{{1, 2, 3, 4, 6, 12}}}};
const Step kWholeDecimal{StepKind::WholeDecimal, {Decimal{Extended(123)}}};
// Both operands are made Extended before the division; with plain ints 7 / 3 would be 2.
const Step kRounded{StepKind::DecimalByDivisionRounded, {W(7), W(3), Decimal{Extended(7) / Extended(3)}}};
const Step kEuclid{StepKind::EuclidLine, {W(15), W(1), W(12), W(3)}};

// Every `from` in `text` replaced by `to`. (std::regex is not used: GCC 12
// warns inside it when built with the sanitizers.)
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a `to` that contains `from` cannot loop. An
  // empty `from` would match at every position and never end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  return text;
}

// The program's own words: each source as it stands.
std::string AsDesigned(const char* source, const char*) { return source; }

// With the "C" rules and AsDesigned the words stay in the designed English, so no translator or
// application object takes part.
std::string Spoken(const Step& step) {
  return SpokenStep(WorkingTemplate(step), step, ".", TimesSignSourceText(), SpokenRulesOf("C"), AsDesigned);
}

TEST(SpokenStep, SaysTheMathematicsOfTheSentenceInWordsAndLeavesItsWords) {
  struct Case {
    const char* name;
    const Step& step;
    const char* said;
  } cases[] = {
      {"signs and a mixed number", kMixedToImproper,
       "Whole part times denominator, plus numerator: 2 times 9 plus 3 equals 21, so 2 and 3 ninths equals 21 ninths."},
      {"a minus before brackets over a fraction line", kNegativeMixed,
       "The minus sign of the whole part makes the whole mixed number negative: minus 1 and 2 thirds equals minus open bracket 1 times 3 "
       "plus 2 close bracket over 3 equals minus 5 thirds."},
      {"a number the sentence writes with its minus", kBetween, "2 thirds lies between minus 1 and 1, so its whole part is 0."},
      {"powers", kPowers, "Written with powers: 72 equals 2 to the power 3 times 3 to the power 2."},
      {"pairs, and a colon that punctuates", kPairs,
       "Trying 1, 2, 3 and so on as factors of 10, each factor found gives a pair: 1 times 10, 2 times 5."},
      {"a list after a colon between two values", kFactorsOf, "Factors of 12: 1, 2, 3, 4, 6, 12."},
      {"a value over a number of the sentence", kWholeDecimal, "123 is a whole number, so as a fraction it is 123 over 1."},
      {"about", kRounded, "As a decimal, rounded: 7 divided by 3 is about 2.33333333333333."},
      {"a line of only mathematics", kEuclid, "15 equals 1 times 12 plus 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Spoken(c.step), c.said) << c.name;
}

// A line of the working breaks between words, never inside a run of
// mathematics; without its no-break spaces and word joiners the text is the
// step's own.
TEST(UnbrokenStepText, KeepsEachRunOfMathematicsOnOneLine) {
  // -3 1/3 = -(3 × 3 + 1)/3 = -10/3, a step with brackets over a fraction line.
  const Step fraction{StepKind::NegativeMixedToImproper, {MixedNumber{W(-3), W(1), W(3)}, W(3), W(3), W(1), F(-10, 3)}};
  for (const Step* step : {&kMixedToImproper, &fraction, &kPairs}) {
    const std::string shown = UnbrokenStepText(WorkingTemplate(*step), *step, ".", TimesSignSourceText());
    // Undoing the two special characters must give the plain text exactly, which shows that
    // nothing else was added, dropped or moved.
    EXPECT_EQ(Replaced(Replaced(shown, "\u00a0", " "), "\u2060", ""), WorkingText(*step, "."));
  }
  EXPECT_NE(UnbrokenStepText(WorkingTemplate(kMixedToImproper), kMixedToImproper, ".", TimesSignSourceText())
                .find("2\u00a0×\u00a09\u00a0+\u00a03\u00a0=\u00a021"),
            std::string::npos);
  const std::string negative = UnbrokenStepText(WorkingTemplate(fraction), fraction, ".", TimesSignSourceText());
  // A line could otherwise break after the slash; the word joiner ties the 3 to it.
  EXPECT_NE(negative.find(")/\u20603"), std::string::npos) << negative;
  // The words between runs still break.
  EXPECT_NE(negative.find(" "), std::string::npos);
}

// Only the signs and the rules are foreign here. The lookup hands back its source, so the fraction
// words stay English: "1 half", not "1 Halbes".
TEST(SpokenStep, TakesTheSignsOfATranslatedSentence) {
  const auto same = [](const char* source, const char*) { return std::string(source); };
  // German writes its times sign as a dot and divides with a colon.
  EXPECT_EQ(SpokenStep("%1 : %2 = %1 ⋅ %3.", Step{StepKind::DivisionByReciprocal, {F(1, 2), F(3, 4), F(4, 3)}}, ",", "⋅",
                       SpokenRulesOf("de"), same),
            "1 half divided by 3 quarters equals 1 half times 4 thirds.");
  // A sentence that does not divide keeps its colons as punctuation.
  EXPECT_EQ(SpokenStep("Facteurs de %1 : %2.", kFactorsOf, ",", "×", SpokenRulesOf("fr"), same), "Facteurs de 12 : 1, 2, 3, 4, 6, 12.");
}

std::string Markup(const Step& step) { return StepMarkup(WorkingTemplate(step), step, ".", TimesSignSourceText()); }

// Each run carries its plain text in data-plain beside the markup. U+2064, the invisible plus,
// joins a whole part to its fraction, as 2 3/9 means 2 + 3/9.
TEST(StepMarkup, WritesEachRunOfMathematicsAsMathML) {
  EXPECT_EQ(Markup(kMixedToImproper),
            "Whole part times denominator, plus numerator: "
            "<math data-plain=\"2 × 9 + 3 = 21\"><mn>2</mn><mo>×</mo><mn>9</mn><mo>+</mo><mn>3</mn><mo>=</mo><mn>21</mn></math>, so "
            "<math data-plain=\"2 3/9 = 21/9\"><mrow><mn>2</mn><mo>\u2064</mo><mfrac><mrow><mn>3</mn></mrow><mrow><mn>9</mn></mrow></mfrac></mrow>"
            "<mo>=</mo><mfrac><mrow><mn>21</mn></mrow><mrow><mn>9</mn></mrow></mfrac></math>.");
  struct Case {
    const char* name;
    const Step& step;
    // A fragment to be found anywhere in the markup, so a row pins one construct and not the whole
    // sentence. In the row with brackets over a fraction line none are written, as the line itself
    // groups 1 × 3 + 2, while the spoken form does say them.
    const char* holds;
  } cases[] = {
      {"a negative mixed number's minus is a sign", kNegativeMixed,
       "<mrow><mo>−</mo><mn>1</mn><mo>\u2064</mo><mfrac><mrow><mn>2</mn></mrow><mrow><mn>3</mn></mrow></mfrac></mrow>"},
      {"brackets over a fraction line", kNegativeMixed,
       "<mo>−</mo><mfrac><mrow><mrow><mn>1</mn><mo>×</mo><mn>3</mn><mo>+</mo><mn>2</mn></mrow></mrow><mrow><mn>3</mn></mrow></mfrac>"},
      {"a negative numerator", kNegativeMixed, "<mfrac><mrow><mrow><mo>−</mo><mn>5</mn></mrow></mrow><mrow><mn>3</mn></mrow></mfrac>"},
      {"powers", kPowers, "<mrow><msup><mn>2</mn><mn>3</mn></msup><mo>×</mo><msup><mn>3</mn><mn>2</mn></msup></mrow>"},
      {"a value over the sentence's number", kWholeDecimal, "<mfrac><mrow><mn>123</mn></mrow><mrow><mn>1</mn></mrow></mfrac>"},
      {"a number of the sentence with its minus", kBetween, "<math data-plain=\"-1\"><mo>−</mo><mn>1</mn></math>"},
  };
  for (const Case& c : cases) EXPECT_NE(Markup(c.step).find(c.holds), std::string::npos) << c.name << "\n" << Markup(c.step);
}

// The sentence's own <, >, & and quotes become entities, while the <math> put in for %1 must stay
// markup.
TEST(StepMarkup, EscapesTheSentencesWords) {
  EXPECT_EQ(StepMarkup("<b>&\"%1\"", kBetween, ".", "×"),
            "&lt;b&gt;&amp;&quot;<math data-plain=\"2/3\"><mfrac><mrow><mn>2</mn></mrow><mrow><mn>3</mn></mrow></mfrac></math>&quot;");
}

// Copying a step gives its plain text: each <math> by its data-plain.
TEST(StepMarkup, ReadByItsPlainTextsIsTheStepsText) {
  for (const Step* step : {&kMixedToImproper, &kNegativeMixed, &kBetween, &kPowers, &kPairs, &kFactorsOf, &kWholeDecimal, &kRounded, &kEuclid}) {
    std::string plain = Markup(*step);
    for (std::size_t at = plain.find("<math data-plain=\""); at != std::string::npos; at = plain.find("<math data-plain=\"", at)) {
      const std::size_t from = at + std::string_view("<math data-plain=\"").size();
      const std::size_t to = plain.find('"', from);
      const std::size_t end = plain.find("</math>", to);
      // Stops here because the replacement below would work out its length from npos.
      ASSERT_NE(end, std::string::npos) << Markup(*step);
      // A copy, taken before the replacement shifts the text these positions point into.
      const std::string text = plain.substr(from, to - from);
      plain.replace(at, end + std::string_view("</math>").size() - at, text);
      // Steps past the plain text just put in, so the next search starts behind it and the loop
      // moves forward.
      at += text.size();
    }
    // Only quotes and < are turned back; a sample step whose text holds & or > would need its
    // entity replaced here as well.
    EXPECT_EQ(Replaced(Replaced(plain, "&quot;", "\""), "&lt;", "<"), WorkingText(*step, ".")) << Markup(*step);
  }
}

}  // namespace
}  // namespace numlark
