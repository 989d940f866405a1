/*
 * Turns the verdict of a practice check into the sentence a message line shows. SentenceOf picks a
 * template by the verdict's kind and, where it has a %1, fills it with a nested sentence: either
 * what went wrong, from SourceText, or the role of an answer field. Nothing is translated here:
 * the texts are only marked for the catalogue and passed on as templates with arguments.
 * PracticeSourceTexts lists the same templates, so the constants and that list have to change
 * together.
 */
#include "form/practice_verdict.h"

#include <string>

#include "form/catalogue_text.h"

namespace numlark {

namespace {

using practice::Misconception;
using practice::VerdictKind;

const char* const kRight = QT_TRANSLATE_NOOP("Numlark", "Right!");
// The %1 here and in kWrong takes a whole sentence, so it stands after a full stop; in kWrongField
// and kIncomplete it takes a role and stands inside the sentence.
const char* const kRightValue = QT_TRANSLATE_NOOP("Numlark", "The value is right. %1");
const char* const kRightValueOtherForm = QT_TRANSLATE_NOOP("Numlark", "The value is right, but it is not written in the form asked for.");
const char* const kWrong = QT_TRANSLATE_NOOP("Numlark", "Not right yet. %1");
const char* const kWrongUnnamed = QT_TRANSLATE_NOOP("Numlark", "Not right yet: try again, or ask for a hint.");
const char* const kWrongField = QT_TRANSLATE_NOOP("Numlark", "Not right yet: look again at the %1.");
const char* const kIncomplete = QT_TRANSLATE_NOOP("Numlark", "Fill in the %1 with a number.");

// The verdict must have a misconception, since it is dereferenced without a test; SentenceOf tests
// for it first. A number, if there is one, becomes %1: MissingFactor with 6 reads "6 is a factor
// too, and it is missing from the list."
Sentence MisconceptionSentence(const practice::Verdict& verdict) {
  Sentence sentence{SourceText(*verdict.misconception), {}};
  if (verdict.number) sentence.arguments.push_back({std::to_string(*verdict.number)});
  return sentence;
}

// Wraps the role as a sentence without arguments, so that it goes in as a catalogue text of its
// own and not as finished words.
Sentence Role(const char* role) { return {role, {}}; }

}  // namespace

// There is no default case, so a compiler that checks switches over enumerations can point out a
// new misconception that has no text yet.
const char* SourceText(Misconception misconception) {
  switch (misconception) {
    case Misconception::AddedAcross:
      return QT_TRANSLATE_NOOP("Numlark", "The numerators and the denominators were added or subtracted straight across: first bring both fractions to a common denominator.");
    case Misconception::NumeratorsNotRenamed:
      return QT_TRANSLATE_NOOP("Numlark", "The fractions were put over a common denominator, but their numerators were not multiplied by the same number as their denominators.");
    case Misconception::SignLost:
      return QT_TRANSLATE_NOOP("Numlark", "The answer is negative: it needs its minus sign.");
    case Misconception::KeptCommonDenominator:
      return QT_TRANSLATE_NOOP("Numlark", "Only the numerators were multiplied: multiply the denominators as well.");
    case Misconception::WholePartsApart:
      return QT_TRANSLATE_NOOP("Numlark", "The whole parts and the fractions were multiplied separately: first write each mixed number as an improper fraction.");
    case Misconception::NoReciprocal:
      return QT_TRANSLATE_NOOP("Numlark", "To divide by a fraction, multiply by its reciprocal: turn the second fraction upside down.");
    case Misconception::FlippedWrongFraction:
      return QT_TRANSLATE_NOOP("Numlark", "The first fraction was turned upside down: turn the second fraction upside down instead.");
    case Misconception::WholeAddedToNumerator:
      return QT_TRANSLATE_NOOP("Numlark", "The whole part was added to the numerator: multiply the whole part by the denominator first, then add the numerator.");
    case Misconception::WholeTimesNumerator:
      return QT_TRANSLATE_NOOP("Numlark", "The whole part was multiplied by the numerator: multiply the whole part by the denominator, then add the numerator.");
    case Misconception::OnePartOnly:
      return QT_TRANSLATE_NOOP("Numlark", "Only one part of the fraction was divided: divide the numerator and the denominator by the same number.");
    case Misconception::NotLowestTerms:
      return QT_TRANSLATE_NOOP("Numlark", "It is not in lowest terms yet: divide the numerator and the denominator by their highest common factor.");
    case Misconception::WrongPlaceValue:
      return QT_TRANSLATE_NOOP("Numlark", "The place value is out by a power of ten: count the digits after the decimal point.");
    case Misconception::DigitsAsDenominator:
      return QT_TRANSLATE_NOOP("Numlark", "The digits after the decimal point were used as the denominator: they are tenths, hundredths or thousandths.");
    case Misconception::ProductNotLowest:
      return QT_TRANSLATE_NOOP("Numlark", "The product of the numbers is a common multiple, but not the lowest one.");
    case Misconception::HcfForLcm:
      return QT_TRANSLATE_NOOP("Numlark", "That is the highest common factor: the lowest common multiple is asked for.");
    case Misconception::LcmForHcf:
      return QT_TRANSLATE_NOOP("Numlark", "That is the lowest common multiple: the highest common factor is asked for.");
    case Misconception::CommonNotHighest:
      return QT_TRANSLATE_NOOP("Numlark", "That is a common factor, but not the highest one.");
    case Misconception::MissingFactor:
      // This text and the next two have a %1, so their verdicts need to carry the number
      // concerned.
      return QT_TRANSLATE_NOOP("Numlark", "%1 is a factor too, and it is missing from the list.");
    case Misconception::NotAFactor:
      return QT_TRANSLATE_NOOP("Numlark", "%1 is not a factor: it does not divide the number exactly.");
    case Misconception::NotPrime:
      return QT_TRANSLATE_NOOP("Numlark", "%1 is not a prime number: it can be divided further.");
    // Leaves the switch for the return below it, which also gives a text for a value outside the
    // enumeration.
    case Misconception::ProductWrong:
      break;
  }
  return QT_TRANSLATE_NOOP("Numlark", "These primes multiplied together do not make the number: check how many times each one divides it.");
}

Sentence SentenceOf(const PracticeVerdict& shown) {
  const practice::Verdict& verdict = shown.verdict;
  switch (verdict.kind) {
    case VerdictKind::Right:
      return {kRight, {}};
    case VerdictKind::RightValue:
      if (!verdict.misconception) return {kRightValueOtherForm, {}};
      return {kRightValue, {{MisconceptionSentence(verdict)}}};
    case VerdictKind::Wrong:
      // A named misconception wins over a field: the role is said only when there is no
      // misconception, and the general text only when there is neither.
      if (verdict.misconception) return {kWrong, {{MisconceptionSentence(verdict)}}};
      if (shown.fieldRole) return {kWrongField, {{Role(shown.fieldRole)}}};
      return {kWrongUnnamed, {}};
    case VerdictKind::Incomplete:
      break;
  }
  // This wording is built around the role, so an Incomplete verdict has to come with its field.
  return {kIncomplete, {{Role(shown.fieldRole)}}};
}

// The seven fixed templates are listed by hand, so a new one has to be added here; the
// misconceptions' texts follow from AllMisconceptions.
std::vector<const char*> PracticeSourceTexts() {
  std::vector<const char*> texts{kRight, kRightValue, kRightValueOtherForm, kWrong, kWrongUnnamed, kWrongField, kIncomplete};
  for (const Misconception misconception : practice::AllMisconceptions()) texts.push_back(SourceText(misconception));
  return texts;
}

}  // namespace numlark
