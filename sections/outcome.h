#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "arithmetic/errors.h"
#include "arithmetic/number_text.h"
#include "sections/changed_flags.h"
#include "sections/field.h"
#include "sections/worded_answer.h"
#include "sections/working.h"

namespace numlark {

// Each section's rules are a function from the texts of its fields to an
// outcome: what the section writes, in order, where its flag comes down,
// the failure that ends it, and (when asked) how its answers come about.
// It touches no field, so the same rules give the window's answers and
// the working pane's steps, and a view of any kind can show them.
//
// A section names its fields by an enum of roles (sections/*.h); the texts
// it reads and the writes it makes are addressed by role.

// A failure the rules raised, kept as data from then on: it is handed on
// with the outcome and said where the outcome is shown.
struct RaisedError {
  static RaisedError Of(const CalculationError& error) { return {error.Message()}; }

  CalculationMessage message;
  bool operator==(const RaisedError&) const = default;
};

// What a section's rules read. The texts are those of the section's fields,
// by role, read where they are kept: the rules run while they stand.
struct SectionInputs {
  std::vector<std::string_view> texts;
  ChangedFlags flags;
  std::string separator = ".";
  // Also build the working, which costs time: only the pane asks for it.
  bool working = false;
};

// A write sets a field's text, or its hint (the text shown while the mouse
// rests on it).
enum class WriteTo { Text, Hint };

// A worded answer is written as its identifier, its text its source text;
// a hint as its sentence, or none to empty it.
template <class Role>
struct FieldWrite {
  Role field;
  std::string text;
  WriteTo to = WriteTo::Text;
  std::optional<WordedAnswerId> special{};
  std::optional<Sentence> hint{};
  bool operator==(const FieldWrite&) const = default;
};

// What the writes of a section's own answers hold: a text, or a special
// answer.
using AnswerText = std::variant<std::string, WordedAnswerId>;

// What one calculation of a section does, in order: its writes, the number
// of them made before its flag is cleared (none: the flag stays set), the
// failure that ends it after the writes, and its working when asked for.
template <class Role>
struct Outcome {
  std::vector<FieldWrite<Role>> writes;
  std::optional<std::size_t> flagClearedAfter;
  std::optional<RaisedError> error;
  std::optional<Working> working;
  bool operator==(const Outcome&) const = default;
};

// The same outcome with each role as its place in the section's fields, so
// that outcomes of different sections can be kept and shown alike.
template <class Role>
Outcome<std::size_t> ByPlace(Outcome<Role> outcome) {
  Outcome<std::size_t> placed{{}, outcome.flagClearedAfter, std::move(outcome.error), std::move(outcome.working)};
  placed.writes.reserve(outcome.writes.size());
  for (FieldWrite<Role>& write : outcome.writes)
    placed.writes.push_back({static_cast<std::size_t>(write.field), std::move(write.text), write.to, write.special, std::move(write.hint)});
  return placed;
}

// The section's texts once the outcome is shown on them.
template <class Role>
std::vector<std::string> TextsAfter(std::vector<std::string> texts, const Outcome<Role>& outcome) {
  for (const FieldWrite<Role>& write : outcome.writes)
    if (write.to == WriteTo::Text) texts.at(static_cast<std::size_t>(write.field)) = write.text;
  return texts;
}

// It wrote its answers: it neither waited nor failed.
template <class Role>
bool Answered(const Outcome<Role>& outcome) {
  return !outcome.error && !outcome.writes.empty();
}

// Shows an outcome on the section's fields (by role): its writes in order,
// clearFlag called at its point, and hands back its failure, if it failed.
// A write that changes a field runs the field's change event inside it, as
// a section writing the field itself would.
template <class Role>
std::optional<CalculationMessage> ApplyOutcome(const Outcome<Role>& outcome, const std::vector<Field*>& fields, const std::function<void()>& clearFlag) {
  for (std::size_t i = 0; i <= outcome.writes.size(); ++i) {
    if (outcome.flagClearedAfter == i) clearFlag();
    if (i == outcome.writes.size()) break;
    const FieldWrite<Role>& write = outcome.writes[i];
    Field& field = *fields.at(static_cast<std::size_t>(write.field));
    if (write.to == WriteTo::Hint)
      dynamic_cast<HintedField&>(field).SetHint(write.hint);
    else if (write.special)
      field.SetWordedAnswer(*write.special);
    else
      field.SetText(write.text);
  }
  if (!outcome.error) return std::nullopt;
  return outcome.error->message;
}

// One run of a section's rules, which they write their outcome into. A text
// they read is the one they last wrote, if they wrote it: a denominator "0"
// that they empty reads empty from then on.
template <class Role>
class SectionRun {
 public:
  explicit SectionRun(const SectionInputs& inputs) : inputs_(inputs), written_(inputs.texts.size()) {
    if (inputs.working) outcome_.working.emplace();
  }

  const ChangedFlags& Flags() const { return inputs_.flags; }
  DecimalSeparator Separator() const { return inputs_.separator; }
  std::string_view Text(Role role) const {
    const std::optional<std::string>& written = written_.at(Place(role));
    return written ? std::string_view(*written) : inputs_.texts.at(Place(role));
  }

  void Write(Role role, std::string_view text) { Put(role, std::string(text), std::nullopt); }
  void Write(Role role, WordedAnswerId special) { Put(role, SourceText(special), special); }
  void WriteAnswer(Role role, const AnswerText& answer) {
    std::visit([&](const auto& said) { Write(role, said); }, answer);
  }
  void Hint(Role role, Sentence hint) { outcome_.writes.push_back({role, {}, WriteTo::Hint, std::nullopt, std::move(hint)}); }
  void ClearFlag() { outcome_.flagClearedAfter = outcome_.writes.size(); }

  // The working, built only when it is asked for.
  template <class Build>
  void Worked(Build&& build) {
    if (outcome_.working) *outcome_.working = std::forward<Build>(build)();
  }
  // Its answers wait for other texts: there is no working, only the reason.
  void Waits(NoWorkingReason reason) {
    Worked([reason] { return NoWorkingBecause(reason); });
  }
  void Fails(const CalculationError& error) {
    outcome_.error = RaisedError::Of(error);
    Waits(NoWorkingReason::CalculationFailed);
  }

  Outcome<Role> Done() && { return std::move(outcome_); }

 private:
  static std::size_t Place(Role role) { return static_cast<std::size_t>(role); }
  void Put(Role role, std::string text, std::optional<WordedAnswerId> special) {
    outcome_.writes.push_back({role, text, WriteTo::Text, special});
    written_.at(Place(role)) = std::move(text);
  }

  const SectionInputs& inputs_;
  // The texts it wrote, by role; the large texts it reads are never copied.
  std::vector<std::optional<std::string>> written_;
  Outcome<Role> outcome_;
};

// Runs a section's rules, rules(SectionRun<Role>&), on its inputs. A failure
// they raise ends the outcome after the writes made before it.
template <class Role, class Rules>
Outcome<Role> Computed(const SectionInputs& inputs, Rules&& rules) {
  SectionRun<Role> run(inputs);
  try {
    std::forward<Rules>(rules)(run);
  } catch (const CalculationError& error) {
    run.Fails(error);
  }
  return std::move(run).Done();
}

}  // namespace numlark
