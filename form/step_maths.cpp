/*
 * Splits a step's translated template into words and runs of mathematics, and renders those pieces
 * as speech, as unbroken plain text or as HTML with MathML. Lexemes cuts the template into small
 * parts, StepPieces gathers neighbouring mathematical parts into a stretch, trims it and decides
 * whether it is a run, and the three renderers each walk the resulting pieces. Values are taken
 * from the step by index while rendering, so the pieces have to be used with the step they were
 * made for. Up to that point the parts are views into the template, which has to stay alive and in
 * place meanwhile.
 */
#include "form/step_maths.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "form/catalogue_text.h"
#include "sections/working_text.h"

namespace numlark {

namespace {

// The written form is UTF-8, and its length in bytes is how far the lexer moves on: "×" takes two
// bytes, "−" three.
struct SignEntry {
  std::string_view written;
  MathSign sign;
};
// The signs the templates write, in any language; the language's own times
// sign is added to them.
constexpr SignEntry kSigns[] = {
    {"×", MathSign::Times},  {"⋅", MathSign::Times},    {"·", MathSign::Times},  {"÷", MathSign::DividedBy},
    {"+", MathSign::Plus},   {"-", MathSign::Minus},    {"−", MathSign::Minus},  {"=", MathSign::Equals},
    {"≈", MathSign::About},  {"/", MathSign::Over},     {"(", MathSign::Open},   {")", MathSign::Close},
};

// Each sign's word, as a screen reader says it.
constexpr const char* kSignComment = "a sign of the working, said";
// Indexed by the value of MathSign, so the order has to follow the enum's. The comment is repeated
// in each entry because the translation tools need a literal; it has to equal kSignComment, with
// which SignWord looks the word up.
constexpr CommentedText kSignWords[] = {
    QT_TRANSLATE_NOOP3("Numlark", "times", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "divided by", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "plus", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "minus", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "equals", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "is about", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "over", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "open bracket", "a sign of the working, said"),
    QT_TRANSLATE_NOOP3("Numlark", "close bracket", "a sign of the working, said"),
};
constexpr const char* kToThePower = QT_TRANSLATE_NOOP("Numlark", "%1 to the power %2");

// How the template's text splits before the runs are found.
struct Lexeme {
  // Only Word ends a stretch of mathematics; a Space counts as part of it, so that "%1 + %2" stays
  // together.
  enum Kind { Value, Number, Sign, Space, Word } kind;
  std::string_view text;
  // The value's index from 0, set for a Value only: "%1" is 0. The sign below likewise counts for
  // a Sign only.
  std::size_t value = 0;
  MathSign sign = MathSign::Plus;
};

// Cuts the template into lexemes that cover it without gaps or overlaps, which Joined and
// StepPieces rely on when they measure between views. Each lexeme holds at least one byte, so the
// loop moves on; an empty `times` is skipped because it would match everywhere with length 0.
std::vector<Lexeme> Lexemes(std::string_view pattern, std::size_t values, std::string_view times, bool colonDivides) {
  std::vector<Lexeme> lexemes;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t at = 0; at < pattern.size();) {
    const std::string_view rest = pattern.substr(at);
    Lexeme lexeme{Lexeme::Word, rest.substr(0, 1)};
    // A placeholder is one digit from 1 to 9 and has to name a value the step holds, which keeps
    // the later values.at in range. With two values, "%3" is no placeholder: the "%" becomes a
    // word and the 3 a number.
    if (rest.size() > 1 && rest[0] == '%' && rest[1] >= '1' && rest[1] <= '9' && static_cast<std::size_t>(rest[1] - '1') < values) {
      lexeme = {Lexeme::Value, rest.substr(0, 2), static_cast<std::size_t>(rest[1] - '1')};
    } else if (isDigit(rest[0])) {
      // Digits only: "1.5" gives a number, a word and a number, and "-1" gives a minus sign
      // followed by a number.
      const std::size_t end = std::find_if_not(rest.begin(), rest.end(), isDigit) - rest.begin();
      lexeme = {Lexeme::Number, rest.substr(0, end)};
    } else if (rest[0] == ' ') {
      lexeme = {Lexeme::Space, rest.substr(0, 1)};
    } else if (!times.empty() && rest.starts_with(times)) {
      // Tested before the table, so the language's own sign wins even where kSigns gives the same
      // text another meaning.
      lexeme = {Lexeme::Sign, rest.substr(0, times.size()), 0, MathSign::Times};
    } else if (colonDivides && rest[0] == ':') {
      lexeme = {Lexeme::Sign, rest.substr(0, 1), 0, MathSign::DividedBy};
    } else {
      // The loop runs through all entries, so the last match would win. No written form here
      // begins another; an added one that did would make the order matter.
      for (const SignEntry& entry : kSigns)
        if (rest.starts_with(entry.written)) lexeme = {Lexeme::Sign, rest.substr(0, entry.written.size()), 0, entry.sign};
    }
    // A word's character, whole: a UTF-8 sequence is not cut.
    if (lexeme.kind == Lexeme::Word)
      while (lexeme.text.size() < rest.size() && (static_cast<unsigned char>(rest[lexeme.text.size()]) & 0xC0) == 0x80)
        lexeme.text = rest.substr(0, lexeme.text.size() + 1);
    lexemes.push_back(lexeme);
    at += lexeme.text.size();
  }
  return lexemes;
}

bool IsMaths(const Lexeme& lexeme) { return lexeme.kind != Lexeme::Word; }
bool Is(const Lexeme& lexeme, MathSign sign) { return lexeme.kind == Lexeme::Sign && lexeme.sign == sign; }

// Whether every bracket of the stretch closes within it.
bool Balanced(std::span<const Lexeme> run) {
  // The depth may not fall below 0 on the way: ")(" has as many closing as opening brackets, yet
  // its first lexeme brings the depth to -1.
  int depth = 0;
  for (const Lexeme& lexeme : run) {
    depth += Is(lexeme, MathSign::Open) - Is(lexeme, MathSign::Close);
    if (depth < 0) return false;
  }
  return depth == 0;
}

// The stretch without what cannot begin or end mathematics: spaces, signs
// but an opening bracket or a minus first and a closing bracket last, and
// brackets that do not close within it.
std::span<const Lexeme> Trimmed(std::span<const Lexeme> run) {
  // Repeats until a pass removes nothing, since dropping one lexeme can expose another. For "( %1"
  // the first pass drops the unclosed bracket, the second the space behind it, and the third finds
  // the value alone and returns it.
  for (;;) {
    const std::size_t size = run.size();
    if (!run.empty() && (run.front().kind == Lexeme::Space ||
                         (run.front().kind == Lexeme::Sign && !Is(run.front(), MathSign::Open) && !Is(run.front(), MathSign::Minus))))
      run = run.subspan(1);
    if (!run.empty() && (run.back().kind == Lexeme::Space || (run.back().kind == Lexeme::Sign && !Is(run.back(), MathSign::Close))))
      run = run.first(run.size() - 1);
    // Only a bracket at either end can be dropped. In "%1 + (%2" the open one stands in the
    // middle, so the result is empty and the caller keeps the stretch as words.
    if (!run.empty() && !Balanced(run)) {
      if (Is(run.front(), MathSign::Open)) run = run.subspan(1);
      else if (Is(run.back(), MathSign::Close)) run = run.first(run.size() - 1);
      else return {};
    }
    if (run.size() == size) return run;
  }
}

// A value is enough by itself. A number needs a sign beside it, so the 2 in "step 2" stays a word,
// as does a hyphen between two words.
bool HoldsMaths(std::span<const Lexeme> run) {
  const auto has = [&](Lexeme::Kind kind) { return std::any_of(run.begin(), run.end(), [&](const Lexeme& l) { return l.kind == kind; }); };
  return has(Lexeme::Value) || (has(Lexeme::Sign) && has(Lexeme::Number));
}

std::string_view Joined(std::span<const Lexeme> run) {
  if (run.empty()) return {};
  // Reaches from the first lexeme's start to the last one's end, which works because the lexemes
  // lie next to each other in one template. Spaces between them are included.
  return {run.front().text.data(), static_cast<std::size_t>(run.back().text.data() + run.back().text.size() - run.front().text.data())};
}

MathRun RunOf(std::span<const Lexeme> run) {
  // Spaces yield no token but remain in the pattern: the renderers space the tokens in their own
  // way, while the plain text is filled from the pattern.
  MathRun maths{{}, std::string(Joined(run))};
  for (const Lexeme& lexeme : run) {
    if (lexeme.kind == Lexeme::Value) maths.tokens.push_back({lexeme.value, {}});
    if (lexeme.kind == Lexeme::Number) maths.tokens.push_back({std::string(lexeme.text), {}});
    if (lexeme.kind == Lexeme::Sign) maths.tokens.push_back({lexeme.sign, std::string(lexeme.text)});
  }
  return maths;
}

// Words arrive one character at a time from the lexer, so they are appended to the previous piece
// when that is text too. Two text pieces therefore never stand side by side.
void AddWords(std::vector<StepPiece>& pieces, std::string_view words) {
  if (words.empty()) return;
  if (!pieces.empty())
    if (auto* text = std::get_if<std::string>(&pieces.back())) return void(*text += words);
  pieces.emplace_back(std::string(words));
}

// ---- Words -----------------------------------------------------------

std::string Said(const Sentence& sentence, const SpokenTranslate& translate) {
  // These sentences are in the catalogue without a comment, hence the empty one.
  return numlark::Said(sentence, [&](const char* source) { return translate(source, ""); });
}

std::string SignWord(MathSign sign, const SpokenTranslate& translate) {
  return translate(kSignWords[static_cast<std::size_t>(sign)].source, kSignComment);
}

template <typename Item, typename Say>
std::string SaidList(const std::vector<Item>& items, std::string_view between, Say say) {
  std::string said;
  // An empty result marks the first item, so `say` has to return some text for each item;
  // otherwise a separator would go missing.
  for (const Item& item : items) said += (said.empty() ? "" : std::string(between)) + say(item);
  return said;
}

// Says each kind of value in its own form: the product of 2, 3 and 5 is "2 times 3 times 5", the
// pairs 1, 12 and 2, 6 are "1 times 12, 2 times 6". The times word is translated once and carries
// its own spaces. The last branch takes whatever kind is left and needs a member `numbers`, so a
// new kind without one fails to compile.
std::string SpokenValue(const WorkingValue& value, DecimalSeparator separator, const SpokenRules& rules, const SpokenTranslate& translate) {
  const std::string times = " " + SignWord(MathSign::Times, translate) + " ";
  const auto text = [separator](const Whole& whole) { return PlainText(whole, separator); };
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Whole> || std::is_same_v<T, Decimal> || std::is_same_v<T, PlaceValue>) {
          return Said(SpokenNumber(PlainText(v, separator)), translate);
        } else if constexpr (std::is_same_v<T, Fraction>) {
          return Said(SpokenFraction(text(v.numerator), text(v.denominator), rules), translate);
        } else if constexpr (std::is_same_v<T, MixedNumber>) {
          return Said(SpokenMixedNumber(text(v.whole), text(v.numerator), text(v.denominator), rules), translate);
        } else if constexpr (std::is_same_v<T, Product>) {
          return SaidList(v.factors, times, [](std::uint64_t f) { return std::to_string(f); });
        } else if constexpr (std::is_same_v<T, PowerProduct>) {
          return SaidList(v.powers, times, [&](const PrimePower& p) {
            const std::string prime = std::to_string(p.prime);
            // An exponent of 1 is not said: 2 with exponent 3 and 5 with exponent 1 give "2 to the
            // power 3 times 5".
            return p.exponent > 1 ? FillTemplate(translate(kToThePower, ""), std::vector{prime, std::to_string(p.exponent)}) : prime;
          });
        } else if constexpr (std::is_same_v<T, PairList>) {
          return SaidList(v.pairs, ", ", [&](const auto& p) { return std::to_string(p.first) + times + std::to_string(p.second); });
        } else {
          return SaidList(v.numbers, ", ", [](std::uint64_t n) { return std::to_string(n); });
        }
      },
      value);
}

// ---- MathML ----------------------------------------------------------

std::string Escaped(std::string_view text) {
  // The quote is replaced as well because StepMarkup puts such text inside a double-quoted
  // attribute. Going character by character keeps the "&" of a replacement from being escaped
  // again.
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

constexpr std::string_view kMinusSign = "−";
// The invisible plus, U+2064, tells assistive software that a whole part and the fraction after it
// are added, not multiplied, and shows nothing.
constexpr std::string_view kInvisiblePlus = "\u2064";

// Inserts the content as it is, since it is often markup already; plain text has to pass through
// Escaped first.
std::string Element(std::string_view name, std::string_view content) {
  return "<" + std::string(name) + ">" + std::string(content) + "</" + std::string(name) + ">";
}
std::string Operator(std::string_view sign) { return Element("mo", Escaped(sign)); }

// A number as the general format or the digits write it, its minus a sign.
std::string NumberMarkup(std::string_view text) {
  // The sign and its digits are grouped in an mrow, so a negative number counts as a single
  // element wherever one is expected.
  if (text.size() > 1 && text.starts_with('-')) return Element("mrow", Operator(kMinusSign) + Element("mn", Escaped(text.substr(1))));
  return Element("mn", Escaped(text));
}

std::string FractionMarkup(std::string_view numerator, std::string_view denominator) {
  // An mfrac takes exactly two children, so each side is wrapped in an mrow, however many elements
  // it consists of.
  return Element("mfrac", Element("mrow", numerator) + Element("mrow", denominator));
}

// The counterpart of SpokenValue for the page, with the same branches; a new kind of value has to
// be considered in both.
std::string ValueMarkup(const WorkingValue& value, DecimalSeparator separator, std::string_view times) {
  const auto number = [separator](const Whole& whole) { return NumberMarkup(PlainText(whole, separator)); };
  const auto list = [](const auto& items, std::string_view between, auto markup) {
    std::string joined;
    for (const auto& item : items) joined += (joined.empty() ? "" : Operator(between)) + markup(item);
    return Element("mrow", joined);
  };
  const auto digits = [](std::uint64_t n) { return Element("mn", std::to_string(n)); };
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Whole> || std::is_same_v<T, Decimal> || std::is_same_v<T, PlaceValue>) {
          return NumberMarkup(PlainText(v, separator));
        } else if constexpr (std::is_same_v<T, Fraction>) {
          return FractionMarkup(number(v.numerator), number(v.denominator));
        } else if constexpr (std::is_same_v<T, MixedNumber>) {
          // The minus comes from the flag and the digits from the magnitude, so that the sign
          // stands before the whole mixed number: minus, 1, invisible plus, then 2 over 3.
          const std::string whole = v.whole.negative ? Operator(kMinusSign) + digits(v.whole.magnitude) : digits(v.whole.magnitude);
          return Element("mrow", whole + Operator(kInvisiblePlus) + FractionMarkup(number(v.numerator), number(v.denominator)));
        } else if constexpr (std::is_same_v<T, Product>) {
          return list(v.factors, times, digits);
        } else if constexpr (std::is_same_v<T, PowerProduct>) {
          return list(v.powers, times, [&](const PrimePower& p) {
            // An msup needs exactly two children, the base and its exponent; each is a single mn.
            return p.exponent > 1 ? Element("msup", digits(p.prime) + digits(p.exponent)) : digits(p.prime);
          });
        } else if constexpr (std::is_same_v<T, PairList>) {
          return list(v.pairs, ",", [&](const auto& p) { return Element("mrow", digits(p.first) + Operator(times) + digits(p.second)); });
        } else {
          return list(v.numbers, ",", digits);
        }
      },
      value);
}

// A run's MathML: a fraction line takes what stands right before it (a
// bracket's content without its brackets) over what stands right after it.
std::string RunMarkup(const MathRun& run, const Step& step, DecimalSeparator separator, std::string_view times) {
  struct Item {
    std::string markup;
    std::string inner;  // a bracket's content, for over a fraction line
  };
  struct Frame {
    std::vector<Item> items;
    // Set by a "/" until the next operand of the same bracket level arrives and becomes the
    // denominator.
    bool over = false;
  };
  // A stack with one frame for the run itself and one more for each bracket still open. The first
  // is never popped, so frames.back() is there throughout.
  std::vector<Frame> frames(1);
  // Adds an operand, or completes a waiting fraction with it. For "(%1 + %2)/%3" the bracket is
  // the last item when %3 arrives; it is taken off and a fraction goes in its place. That fraction
  // has no inner part, so a further "/" would use it whole as a numerator.
  const auto add = [&frames](Item item) {
    Frame& frame = frames.back();
    if (frame.over && !frame.items.empty()) {
      Item top = std::move(frame.items.back());
      frame.items.pop_back();
      // Only the numerator loses its brackets; a bracketed denominator is added with them.
      item = {FractionMarkup(top.inner.empty() ? top.markup : top.inner, item.markup), {}};
      frame.over = false;
    }
    frame.items.push_back(std::move(item));
  };
  const auto joined = [](const std::vector<Item>& items) {
    std::string markup;
    for (const Item& item : items) markup += item.markup;
    return markup;
  };
  for (const MathToken& token : run.tokens) {
    if (const auto* index = std::get_if<std::size_t>(&token.what)) {
      add({ValueMarkup(step.values.at(*index), separator, times), {}});
    } else if (const auto* number = std::get_if<std::string>(&token.what)) {
      add({NumberMarkup(*number), {}});
    } else {
      const MathSign sign = std::get<MathSign>(token.what);
      if (sign == MathSign::Open) {
        frames.emplace_back();
      } else if (sign == MathSign::Close && frames.size() > 1) {
        // The content is joined before its frame goes, and the frame goes before add is called, so
        // that the bracket becomes an operand of the level around it.
        const std::string inner = joined(frames.back().items);
        frames.pop_back();
        // The inner part is wrapped in an mrow, so it is not empty even for an empty bracket, and
        // add can tell a bracket by it.
        add({Element("mrow", Operator("(") + inner + Operator(")")), Element("mrow", inner)});
      } else if (sign == MathSign::Over) {
        frames.back().over = true;
      } else {
        // Either form of minus in the template is shown as U+2212; other signs appear as the
        // template writes them, which keeps the language's own times or division sign.
        frames.back().items.push_back({Operator(sign == MathSign::Minus ? kMinusSign : std::string_view(token.written)), {}});
      }
    }
  }
  // Trimmed has made sure that the brackets balance, so only the first frame is left here.
  return joined(frames.front().items);
}

}  // namespace

std::vector<StepPiece> StepPieces(std::string_view pattern, const Step& step, std::string_view times) {
  // Asks the source template, not the translation: where the source has "÷", a ":" in the
  // translation is taken for division, and elsewhere it stays punctuation.
  const bool colonDivides = WorkingTemplate(step).find("÷") != std::string_view::npos;
  const std::vector<Lexeme> lexemes = Lexemes(pattern, step.values.size(), times, colonDivides);
  std::vector<StepPiece> pieces;
  for (auto at = lexemes.begin(); at != lexemes.end();) {
    if (!IsMaths(*at)) {
      AddWords(pieces, (at++)->text);
      continue;
    }
    const auto end = std::find_if_not(at, lexemes.end(), IsMaths);
    const std::span<const Lexeme> stretch(std::to_address(at), static_cast<std::size_t>(end - at));
    const std::span<const Lexeme> run = Trimmed(stretch);
    // Where the words are ordinary text, each space between them is a stretch of its own; it trims
    // to nothing and returns to the words here.
    if (run.empty() || !HoldsMaths(run)) {
      AddWords(pieces, Joined(stretch));
    } else {
      // What Trimmed cut off on either side goes back to the words, so the pieces in order add up
      // to the template again. In "so %1 = %2." the space before %1 joins "so", and the full stop
      // follows the run.
      AddWords(pieces, {stretch.front().text.data(), static_cast<std::size_t>(run.front().text.data() - stretch.front().text.data())});
      pieces.emplace_back(RunOf(run));
      const std::string_view all = Joined(stretch), maths = Joined(run);
      AddWords(pieces, all.substr(static_cast<std::size_t>(maths.data() - all.data()) + maths.size()));
    }
    at = end;
  }
  return pieces;
}

std::string SpokenStep(std::string_view pattern, const Step& step, DecimalSeparator separator, std::string_view times,
                       const SpokenRules& rules, const SpokenTranslate& translate) {
  std::string said;
  for (const StepPiece& piece : StepPieces(pattern, step, times)) {
    if (const auto* words = std::get_if<std::string>(&piece)) {
      said += *words;
      continue;
    }
    std::string run;
    for (const MathToken& token : std::get<MathRun>(piece).tokens) {
      // One space between tokens, whatever the template has: "%1×%2" and "%1 × %2" are said alike.
      // Spaces at the ends of a run belong to the words around it.
      if (!run.empty()) run += ' ';
      if (const auto* index = std::get_if<std::size_t>(&token.what))
        run += SpokenValue(step.values.at(*index), separator, rules, translate);
      else if (const auto* number = std::get_if<std::string>(&token.what))
        run += *number;
      else
        run += SignWord(std::get<MathSign>(token.what), translate);
    }
    said += run;
  }
  return said;
}

std::string UnbrokenStepText(std::string_view pattern, const Step& step, DecimalSeparator separator, std::string_view times) {
  std::string text;
  for (const StepPiece& piece : StepPieces(pattern, step, times)) {
    if (const auto* words = std::get_if<std::string>(&piece)) {
      text += *words;
      continue;
    }
    // The run's pattern keeps the placeholder numbers of the full template, so it is filled from
    // the whole step. Comparing single bytes is sound in UTF-8, where a space or a slash is never
    // part of a longer character. Words outside the run keep their ordinary spaces, and a line can
    // break there.
    for (const char c : FillWorkingTemplate(std::get<MathRun>(piece).pattern, step, separator, times)) {
      if (c == ' ')
        text += "\u00a0";
      else if (c == '/')
        text += "/\u2060";
      else
        text += c;
    }
  }
  return text;
}

std::string StepMarkup(std::string_view pattern, const Step& step, DecimalSeparator separator, std::string_view times) {
  std::string markup;
  for (const StepPiece& piece : StepPieces(pattern, step, times)) {
    if (const auto* words = std::get_if<std::string>(&piece)) {
      markup += Escaped(*words);
      continue;
    }
    const MathRun& run = std::get<MathRun>(piece);
    // The attribute gets the text with ordinary spaces and slashes, escaped; RunMarkup returns
    // finished markup, which must not be escaped again.
    markup += "<math data-plain=\"" + Escaped(FillWorkingTemplate(run.pattern, step, separator, times)) + "\">" +
              RunMarkup(run, step, separator, times) + "</math>";
  }
  return markup;
}

}  // namespace numlark
