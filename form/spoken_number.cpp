/*
 * Turns the texts of number fields into sentences kept as data: a catalogue pattern with its
 * arguments, which may be sentences themselves. A mixed number is built from its whole part and a
 * fraction, a fraction without a fitting word falls back to two numbers joined by "over", and a
 * minus is wrapped round the sentence it belongs to. Nothing is translated here; the language
 * enters only through SpokenRules. Digits are copied as typed, so leading zeros and numbers beyond
 * 64 bits keep their form.
 */
#include "form/spoken_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

#include "form/catalogue_text.h"

namespace numlark {

namespace {

// The macro leaves the literal as it is and marks it for Qt's translation tools. The English text
// is thus the catalogue's key, and rewording it here parts it from its translations.
constexpr const char* kMinus = QT_TRANSLATE_NOOP("Numlark", "minus %1");
constexpr const char* kMixed = QT_TRANSLATE_NOOP("Numlark", "%1 and %2");
constexpr const char* kOver = QT_TRANSLATE_NOOP("Numlark", "%1 over %2");
constexpr const char* kEmpty = QT_TRANSLATE_NOOP("Numlark", "empty");
// Digits as they stand; not in the catalogue.
constexpr const char* kAsItStands = "%1";

// The word for a number of parts of a whole cut into `denominator`, once
// and more than once.
struct FractionWord {
  std::uint64_t denominator;
  const char* one;
  const char* more;
};
constexpr FractionWord kFractionWords[] = {
    {2, QT_TRANSLATE_NOOP("Numlark", "%1 half"), QT_TRANSLATE_NOOP("Numlark", "%1 halves")},
    {3, QT_TRANSLATE_NOOP("Numlark", "%1 third"), QT_TRANSLATE_NOOP("Numlark", "%1 thirds")},
    {4, QT_TRANSLATE_NOOP("Numlark", "%1 quarter"), QT_TRANSLATE_NOOP("Numlark", "%1 quarters")},
    {5, QT_TRANSLATE_NOOP("Numlark", "%1 fifth"), QT_TRANSLATE_NOOP("Numlark", "%1 fifths")},
    {6, QT_TRANSLATE_NOOP("Numlark", "%1 sixth"), QT_TRANSLATE_NOOP("Numlark", "%1 sixths")},
    {7, QT_TRANSLATE_NOOP("Numlark", "%1 seventh"), QT_TRANSLATE_NOOP("Numlark", "%1 sevenths")},
    {8, QT_TRANSLATE_NOOP("Numlark", "%1 eighth"), QT_TRANSLATE_NOOP("Numlark", "%1 eighths")},
    {9, QT_TRANSLATE_NOOP("Numlark", "%1 ninth"), QT_TRANSLATE_NOOP("Numlark", "%1 ninths")},
    {10, QT_TRANSLATE_NOOP("Numlark", "%1 tenth"), QT_TRANSLATE_NOOP("Numlark", "%1 tenths")},
    {11, QT_TRANSLATE_NOOP("Numlark", "%1 eleventh"), QT_TRANSLATE_NOOP("Numlark", "%1 elevenths")},
    {12, QT_TRANSLATE_NOOP("Numlark", "%1 twelfth"), QT_TRANSLATE_NOOP("Numlark", "%1 twelfths")},
};

// The languages whose 0 takes a fraction word's singular.
constexpr std::string_view kZeroSingular[] = {"fr"};

// A text of digits with an optional minus before them, and its value
// where it fits.
struct WholeNumber {
  bool negative = false;
  std::string_view digits;
  // Empty when the digits exceed 64 bits; the text still counts as a whole number then and is said
  // by its digits.
  std::optional<std::uint64_t> value;
};

// Accepts one leading minus and then digits alone: "-12" gives negative with the digits "12",
// while "", "-", "+3" and "1.5" give nothing. The digits are a view into the caller's text, which
// has to outlive the result.
std::optional<WholeNumber> WholeNumberOf(std::string_view text) {
  WholeNumber number;
  if (text.starts_with('-')) {
    number.negative = true;
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  number.digits = text;
  std::uint64_t value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) number.value = value;
  return number;
}

Sentence Plain(std::string_view text) { return {kAsItStands, {{std::string(text)}}}; }
Sentence Negated(Sentence said) { return {kMinus, {{std::move(said)}}}; }

// An empty value, from a denominator beyond 64 bits, equals no entry and ends as nullptr, just as
// 13 does.
const FractionWord* WordFor(std::optional<std::uint64_t> denominator) {
  const auto word = std::find_if(std::begin(kFractionWords), std::end(kFractionWords),
                                 [&](const FractionWord& w) { return w.denominator == denominator; });
  return word == std::end(kFractionWords) ? nullptr : word;
}

}  // namespace

SpokenRules SpokenRulesOf(std::string_view language) {
  return {.zeroTakesSingular = std::find(std::begin(kZeroSingular), std::end(kZeroSingular), language) != std::end(kZeroSingular)};
}

Sentence SpokenNumber(std::string_view text) {
  if (text.empty()) return {kEmpty, {}};
  // A minus before a number, whole or decimal, is said; before anything
  // else the text is not a number and stands as it is.
  const auto startsNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
  // The size check leaves a lone "-" as typed; "-,5" becomes minus round ",5", and "--5" stays
  // whole.
  if (text.size() > 1 && text.starts_with('-') && startsNumber(text[1])) return Negated(Plain(text.substr(1)));
  return Plain(text);
}

Sentence SpokenFraction(std::string_view numerator, std::string_view denominator, const SpokenRules& rules) {
  const std::optional<WholeNumber> top = WholeNumberOf(numerator);
  const std::optional<WholeNumber> bottom = WholeNumberOf(denominator);
  // A negative denominator gets no fraction word: "2" and "-3" become "2 over minus 3".
  const FractionWord* word = bottom && !bottom->negative ? WordFor(bottom->value) : nullptr;
  if (!top || !word) return {kOver, {{SpokenNumber(numerator)}, {SpokenNumber(denominator)}}};
  // The sign plays no part here: "-1" and "3" have the value 1 on top and give "minus 1 third". A
  // numerator beyond 64 bits has no value, equals neither 1 nor 0, and takes the plural.
  const bool singular = top->value == 1 || (top->value == 0 && rules.zeroTakesSingular);
  Sentence parts{singular ? word->one : word->more, {{std::string(top->digits)}}};
  return top->negative ? Negated(std::move(parts)) : parts;
}

Sentence SpokenMixedNumber(std::string_view whole, std::string_view numerator, std::string_view denominator,
                           const SpokenRules& rules) {
  // The decimal row writes a fraction between -1 and 1 without its whole
  // part.
  if (whole.empty()) return SpokenFraction(numerator, denominator, rules);
  const std::optional<WholeNumber> wholePart = WholeNumberOf(whole);
  // Negated adds the minus, so the inner sentence takes the digits without it; passing `whole`
  // itself would say minus twice.
  if (wholePart && wholePart->negative)
    return Negated({kMixed, {{Plain(wholePart->digits)}, {SpokenFraction(numerator, denominator, rules)}}});
  return {kMixed, {{SpokenNumber(whole)}, {SpokenFraction(numerator, denominator, rules)}}};
}

}  // namespace numlark
