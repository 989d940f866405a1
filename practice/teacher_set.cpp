/*
 * Turns a teacher's typed set into exercises and writes an exercise back in the same notation.
 * ReadTeacherSet cuts the text into items and splits each into tokens; a word at either end gives
 * the kind, and without one the item is read as arithmetic. The numbers are checked and stored as
 * texts in the order that SetText indexes. An item that fails becomes a numbered error while the
 * rest are still read, and one that parses is kept only if it has an answer. Reading and writing
 * share the keyword and sign tables, so a change there affects both directions.
 */
#include "practice/teacher_set.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <variant>

#include "arithmetic/errors.h"
#include "arithmetic/every_identifier.h"
#include "practice/exercise_answer.h"

// The translators' tools find the texts by this marker; it changes nothing,
// so this layer needs no toolkit for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace numlark::practice {

namespace {

// Pairs a word with its kind. KeywordOf puts the token in lower case before comparing, so the
// words in the table must be in lower case.
struct Keyword {
  std::string_view word;
  Question question;
};

// The first of each kind's words is the one SetText writes.
constexpr Keyword kKeywords[] = {
    {"improper", Question::MixedToImproper},
    {"lowest", Question::LowestTerms},
    {"simplify", Question::LowestTerms},
    {"decimal", Question::DecimalValue},
    {"fraction", Question::DecimalToFraction},
    {"mixed", Question::FractionToMixed},
    {"factors", Question::Factors},
    {"primes", Question::PrimeFactors},
    {"lcm", Question::LowestCommonMultiple},
    {"hcf", Question::HighestCommonFactor},
    {"gcd", Question::HighestCommonFactor},
};

struct Sign {
  std::string_view text;
  Operation operation;
};

// The first of each operation's signs is the one SetText writes. A sign
// that is no letter or bar stands apart even where no space is typed; "-"
// is a minus sign where no number ends before it.
constexpr Sign kSigns[] = {
    {"+", Operation::Plus},      {"-", Operation::Minus},   {"\u2212", Operation::Minus}, {"\u00d7", Operation::Multiply},
    {"*", Operation::Multiply},  {"\u00b7", Operation::Multiply}, {"\u00f7", Operation::Divide}, {":", Operation::Divide},
    {"x", Operation::Multiply},  {"/", Operation::Divide},
};
// Counts the leading entries of kSigns that split a token, from "+" to ":". A new sign of that
// sort goes before "x" and raises this count. "x" and "/" are signs only as tokens of their own,
// so 3/4 stays one fraction.
constexpr std::size_t kSignsStandingApart = 8;

std::optional<Operation> SignOf(std::string_view token) {
  for (const Sign& sign : kSigns)
    if (token == sign.text) return sign.operation;
  return std::nullopt;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters, since tolower is undefined for most negative values,
  // which bytes of UTF-8 text can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::optional<Question> KeywordOf(std::string_view token) {
  const std::string lower = Lower(token);
  for (const Keyword& keyword : kKeywords)
    if (lower == keyword.word) return keyword.question;
  return std::nullopt;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Only one leading '-' is taken off, so "-" alone and "--3" both fail.
bool IsSignedDigits(std::string_view text) { return IsDigits(text.starts_with('-') ? text.substr(1) : text); }

// The exercise's words, numbers and signs.
std::vector<std::string> Tokens(std::string_view item) {
  std::vector<std::string> tokens;
  std::string current;
  const auto flush = [&] {
    if (!current.empty()) tokens.push_back(std::exchange(current, {}));
  };
  for (std::size_t i = 0; i < item.size();) {
    if (std::isspace(static_cast<unsigned char>(item[i]))) {
      flush();
      ++i;
      continue;
    }
    const auto apart = std::find_if(kSigns, kSigns + kSignsStandingApart, [&](const Sign& sign) { return item.substr(i).starts_with(sign.text); });
    // The text just before is the token being built or, after a blank, the last finished one. So
    // 3-4 and 3 -4 both give a minus sign, while in 3 + -4 the minus joins the 4.
    const std::string_view before = !current.empty() ? current : tokens.empty() ? std::string_view() : tokens.back();
    const bool numberEnds = !before.empty() && std::isdigit(static_cast<unsigned char>(before.back()));
    if (apart != kSigns + kSignsStandingApart && (apart->text != "-" || numberEnds)) {
      flush();
      tokens.emplace_back(apart->text);
      i += apart->text.size();
      continue;
    }
    current += item[i++];
  }
  flush();
  // "prime factors" is one word here.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    if (Lower(tokens[i]) == "prime" && Lower(tokens[i + 1]) == "factors") {
      // Merged so that one keyword stands at either end; otherwise "60 prime factors" would end in
      // "factors" and be taken for the other kind.
      tokens[i] = "primes";
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  return tokens;
}

using Parts = std::vector<std::string>;
// What a part of an exercise reads as, or why it cannot.
using Read = std::variant<Parts, SetError>;

// The exercise number stays 0 here; ReadTeacherSet fills it in, as it is the one that counts the
// items.
SetError Refused(SetErrorId id, std::string_view quoted) { return {id, 0, QuoteText(quoted)}; }

// N/D with a minus before N or not: the numerator and the denominator.
std::optional<Parts> FractionOf(std::string_view token) {
  const std::size_t bar = token.find('/');
  // Only the numerator may carry a minus. The first bar splits, so 1/2/3 fails on 2/3, and a zero
  // denominator is not refused at this point.
  if (bar == std::string_view::npos || !IsSignedDigits(token.substr(0, bar)) || !IsDigits(token.substr(bar + 1))) return std::nullopt;
  return Parts{std::string(token.substr(0, bar)), std::string(token.substr(bar + 1))};
}

// A whole number, a fraction or a mixed number: whole part, numerator,
// denominator.
Read MixedNumberOf(std::span<const std::string> tokens) {
  // Two tokens are a whole part and a fraction, and the minus may stand only before the whole
  // part: -2 3/4 gives -2, 3, 4.
  if (tokens.size() == 2) {
    if (!IsSignedDigits(tokens[0])) return Refused(SetErrorId::NotAWholeNumber, tokens[0]);
    const std::optional<Parts> fraction = FractionOf(tokens[1]);
    if (!fraction || (*fraction)[0].starts_with('-')) return Refused(SetErrorId::NotAFraction, tokens[1]);
    return Parts{tokens[0], (*fraction)[0], (*fraction)[1]};
  }
  if (tokens.size() != 1) return Refused(SetErrorId::NotAMixedNumber, "");
  // One token is padded to three texts so that every operand has the same layout: 5 becomes 5, 0,
  // 1 and -3/4 becomes 0, -3, 4.
  if (IsSignedDigits(tokens[0])) return Parts{tokens[0], "0", "1"};
  if (const std::optional<Parts> fraction = FractionOf(tokens[0])) return Parts{"0", (*fraction)[0], (*fraction)[1]};
  return Refused(SetErrorId::NotAMixedNumber, tokens[0]);
}

Read WholeNumbersOf(std::span<const std::string> tokens) {
  for (const std::string& token : tokens)
    if (!IsDigits(token)) return Refused(SetErrorId::NotAWholeNumber, token);
  return Parts(tokens.begin(), tokens.end());
}

Read DecimalNumberOf(const std::string& token) {
  std::string text = token;
  // A comma is taken as the decimal point, so 1,5 is stored as 1.5. Errors still quote the token
  // as typed.
  std::replace(text.begin(), text.end(), ',', '.');
  const std::string_view unsigned_ = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
  const std::size_t point = unsigned_.find('.');
  const std::string_view whole = unsigned_.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : unsigned_.substr(point + 1);
  // Digits may be missing before the point but not after it: .5 and 5 pass, while 5. and a lone
  // minus fail.
  const bool valid = (whole.empty() || IsDigits(whole)) && (point == std::string_view::npos || IsDigits(decimals)) && !unsigned_.empty() &&
                     (IsDigits(whole) || !decimals.empty());
  if (!valid) return Refused(SetErrorId::NotADecimalNumber, token);
  return Parts{text};
}

// The numbers of an exercise of a kind given by its word.
Read NumbersOf(Question question, std::span<const std::string> tokens, std::string_view item) {
  // How many numbers each kind takes; the mixed number takes one or two parts.
  const std::size_t count = question == Question::LowestCommonMultiple || question == Question::HighestCommonFactor ? 2 : 1;
  if (question == Question::MixedToImproper) return tokens.empty() || tokens.size() > 2 ? Refused(SetErrorId::NotAnExercise, item) : MixedNumberOf(tokens);
  if (tokens.size() != count) return Refused(SetErrorId::NotAnExercise, item);
  switch (question) {
    case Question::LowestTerms:
    case Question::DecimalValue:
    case Question::FractionToMixed:
      if (std::optional<Parts> fraction = FractionOf(tokens[0])) return *std::move(fraction);
      return Refused(SetErrorId::NotAFraction, tokens[0]);
    case Question::DecimalToFraction:
      return DecimalNumberOf(tokens[0]);
    default:
      return WholeNumbersOf(tokens);
  }
}

// Reads the two operands into six texts, the first at 0 to 2 and the second at 3 to 5: 2 3/4 x 1/2
// gives 2, 3, 4, 0, 1, 2. operation is written even where an operand is then refused, so it has
// meaning only when Parts are returned.
Read ArithmeticOf(std::span<const std::string> tokens, std::string_view item, Operation& operation) {
  // The sign between the two numbers: the first after the first number.
  const auto sign = std::find_if(tokens.begin() + (tokens.empty() ? 0 : 1), tokens.end(), [](const std::string& token) { return SignOf(token).has_value(); });
  if (tokens.empty() || sign == tokens.end()) return Refused(SetErrorId::NotAnExercise, item);
  operation = *SignOf(*sign);
  const std::span<const std::string> first(tokens.begin(), sign), second(sign + 1, tokens.end());
  // With a further sign, 1 + 2 + 3 leaves three tokens on the right and is refused as a whole.
  if (first.size() > 2 || second.empty() || second.size() > 2) return Refused(SetErrorId::NotAnExercise, item);
  Read left = MixedNumberOf(first);
  if (std::holds_alternative<SetError>(left)) return left;
  Read right = MixedNumberOf(second);
  if (std::holds_alternative<SetError>(right)) return right;
  Parts texts = std::get<Parts>(std::move(left));
  for (std::string& text : std::get<Parts>(right)) texts.push_back(std::move(text));
  return texts;
}

// One exercise of the set, or why it cannot be read.
std::variant<Exercise, SetError> ExerciseOf(std::string_view item) {
  const std::vector<std::string> tokens = Tokens(item);
  Exercise exercise;
  Read read;
  const std::span<const std::string> all(tokens);
  // The first word is tried before the last, so "primes 60" and "60 primes" both work, and a
  // keyword at the front wins.
  if (std::optional<Question> question = tokens.empty() ? std::nullopt : KeywordOf(tokens.front())) {
    exercise.question = *question;
    read = NumbersOf(*question, all.subspan(1), item);
  } else if (std::optional<Question> last = tokens.empty() ? std::nullopt : KeywordOf(tokens.back())) {
    exercise.question = *last;
    read = NumbersOf(*last, all.first(all.size() - 1), item);
  } else {
    exercise.question = Question::Arithmetic;
    read = ArithmeticOf(all, item, exercise.operation);
  }
  if (SetError* error = std::get_if<SetError>(&read)) {
    if (error->quoted.empty()) error->quoted = QuoteText(item);
    return *error;
  }
  exercise.texts = std::get<Parts>(std::move(read));
  // Well-formed numbers can still have no answer, so the exercise is worked out once here before
  // it is accepted.
  if (!AnswerOf(exercise)) return Refused(SetErrorId::NoAnswer, item);
  return exercise;
}

std::string_view Trimmed(std::string_view text) {
  // The carriage return is included so that lines ending in "\r\n" read like those ending in "\n".
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string WordOf(Question question) {
  // The first match is taken, so table order decides: "hcf" is written for an exercise typed with
  // "gcd". Arithmetic has no word and gives empty text.
  for (const Keyword& keyword : kKeywords)
    if (keyword.question == question) return std::string(keyword.word);
  return {};
}

std::string SignText(Operation operation) {
  for (const Sign& sign : kSigns)
    if (sign.operation == operation) return std::string(sign.text);
  return {};
}

std::string FractionText(const std::vector<std::string>& texts, std::size_t first) { return texts[first] + "/" + texts[first + 1]; }

std::string OperandText(const std::vector<std::string>& texts, std::size_t first) {
  return MixedNumberText(texts[first], texts[first + 1], texts[first + 2]);
}

}  // namespace

const char* SourceText(SetErrorId id) {
  switch (id) {
    case SetErrorId::NotAnExercise:
      return QT_TRANSLATE_NOOP("Numlark", "Exercise %1 cannot be read: '%2'.");
    case SetErrorId::NotAWholeNumber:
      return QT_TRANSLATE_NOOP("Numlark", "Exercise %1: '%2' is not a whole number.");
    case SetErrorId::NotAFraction:
      return QT_TRANSLATE_NOOP("Numlark", "Exercise %1: '%2' is not a fraction such as 3/4.");
    case SetErrorId::NotAMixedNumber:
      return QT_TRANSLATE_NOOP("Numlark", "Exercise %1: '%2' is not a number such as 2, 3/4 or 2 3/4.");
    case SetErrorId::NotADecimalNumber:
      return QT_TRANSLATE_NOOP("Numlark", "Exercise %1: '%2' is not a decimal number such as 0.35.");
    case SetErrorId::NoAnswer:
      return QT_TRANSLATE_NOOP("Numlark", "Exercise %1 has no answer: '%2'.");
    case SetErrorId::NoExercises:
      return QT_TRANSLATE_NOOP("Numlark", "The set has no exercises.");
  }
  return nullptr;  // a number that is no identifier: see EveryIdentifier
}

std::span<const SetErrorId> AllSetErrorIds() { return EveryIdentifierKept<SetErrorId, SourceText>(); }

Sentence SentenceOf(const SetError& error) {
  // In the texts %1 is the exercise's number and %2 the quoted part, so the arguments must keep
  // this order.
  return {SourceText(error.id), {{std::to_string(error.exercise)}, {error.quoted}}};
}

TeacherSet ReadTeacherSet(std::string_view text) {
  TeacherSet set;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(";\n"), text.size());
    const std::string_view item = Trimmed(text.substr(0, end));
    // The separator is removed too, but the last item may have none, and remove_prefix must not go
    // past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (item.empty()) continue;
    // Blank items are not counted but refused ones are, so an error's number is the item's place
    // among those typed.
    ++number;
    std::variant<Exercise, SetError> read = ExerciseOf(item);
    if (SetError* error = std::get_if<SetError>(&read)) {
      error->exercise = number;
      set.errors.push_back(std::move(*error));
    } else {
      set.exercises.push_back(std::get<Exercise>(std::move(read)));
    }
  }
  // Exercise 0 marks an error about the set as a whole.
  if (number == 0) set.errors.push_back({SetErrorId::NoExercises, 0, {}});
  return set;
}

std::string SetText(const Exercise& exercise) {
  // texts is indexed unchecked and must hold what ExerciseOf stored for the kind, such as six
  // texts for arithmetic and three for a mixed number.
  const std::vector<std::string>& texts = exercise.texts;
  const std::string word = WordOf(exercise.question);
  switch (exercise.question) {
    case Question::MixedToImproper:
      return texts[0] + " " + FractionText(texts, 1) + " " + word;
    case Question::LowestTerms:
    case Question::DecimalValue:
    case Question::FractionToMixed:
      return FractionText(texts, 0) + " " + word;
    case Question::DecimalToFraction:
      return texts[0] + " " + word;
    case Question::Factors:
    case Question::PrimeFactors:
      return word + " " + texts[0];
    case Question::LowestCommonMultiple:
    case Question::HighestCommonFactor:
      return word + " " + texts[0] + " " + texts[1];
    case Question::Arithmetic:
      return OperandText(texts, 0) + " " + SignText(exercise.operation) + " " + OperandText(texts, 3);
  }
  return {};
}

}  // namespace numlark::practice
