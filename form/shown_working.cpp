#include <algorithm>

#include "form/form.h"

// The working the pane shows: that of the calculations the pupil follows,
// each from its own rules, asked for their working.

namespace numlark {

void CalculatorForm::FollowWorkingOf(const Control& control) {
  workingFollows_ = &control;
  if (practising_) FollowPracticeOf(control);
}

// The calculations the pupil sees from the followed control: those that
// read it, watch it or answer into it, and every one that follows from
// their answers, in the order of the tick.
std::vector<const Calculation*> CalculatorForm::FollowedCalculations() const {
  std::vector<const Calculation*> followed;
  const auto touches = [](const Calculation& calculation, const Control* control) {
    for (const auto* group : {&calculation.reads, &calculation.watches, &calculation.answers})
      if (std::count(group->begin(), group->end(), control)) return true;
    return false;
  };
  for (const Calculation& calculation : calculations_) {
    if (!Applies(calculation)) continue;
    const bool followsEarlier = std::any_of(followed.begin(), followed.end(), [&](const Calculation* earlier) {
      return std::any_of(earlier->answers.begin(), earlier->answers.end(),
                         [&](const Control* answer) { return std::count(calculation.watches.begin(), calculation.watches.end(), answer) > 0; });
    });
    if (followsEarlier || touches(calculation, workingFollows_)) followed.push_back(&calculation);
  }
  return followed;
}

// Its answers belong to the texts now in its section.
bool CalculatorForm::Stands(const Calculation& calculation) const {
  return !calculation.failure && std::none_of(calculation.answers.begin(), calculation.answers.end(),
                                              [](const Control* answer) { return answer->OutOfDate(); });
}

// A calculation's rules asked for their working, as if it were its turn to
// run, on the section's texts given.
std::optional<Outcome<std::size_t>> CalculatorForm::Worked(const Calculation& calculation,
                                                           const std::vector<std::string>& texts) const {
  ChangedFlags flags;
  if (calculation.sets) flags.*calculation.sets = true;
  return calculation.rules({{texts.begin(), texts.end()}, flags, decimalSeparator_, true});
}

const Working& CalculatorForm::ShownWorking() {
  if (practising_) return PracticeWorking();
  const std::vector<const Calculation*> followed = FollowedCalculations();
  // Every calculation of a followed section, in the order of the tick.
  std::vector<const Calculation*> shown;
  for (const Calculation& calculation : calculations_) {
    const bool ofFollowedSection = std::any_of(followed.begin(), followed.end(),
                                               [&](const Calculation* f) { return f->fields == calculation.fields; });
    if (Applies(calculation) && ofFollowedSection) shown.push_back(&calculation);
  }
  // What the working depends on besides the texts: which answers stand,
  // faded or failed. The texts are covered by the write clock.
  std::vector<bool> standing;
  for (const Calculation* calculation : shown) {
    standing.push_back(calculation->failure.has_value());
    for (const Control* answer : calculation->answers) standing.push_back(answer->OutOfDate());
  }
  WorkingKey key{workingFollows_, clock_, decimalSeparator_, std::move(standing)};
  if (shownWorking_ && key == shownWorkingKey_) return *shownWorking_;

  Working working;
  const auto add = [&working](const Working& part) {
    if (!working.empty() && part.size() == 1 && part.front().kind == StepKind::NoWorking && working.back() == part.front()) return;
    working.insert(working.end(), part.begin(), part.end());
  };
  for (auto section = shown.begin(); section != shown.end();) {
    const auto end = std::find_if(section, shown.end(), [&](const Calculation* c) { return c->fields != (*section)->fields; });
    // The first calculation of the section that the pupil follows says
    // whether its answers stand. Answers that do not stand for the texts
    // have no working, only the reason, which the section's message line
    // says in full.
    const Calculation& lead = **std::find_first_of(section, end, followed.begin(), followed.end());
    if (lead.failure) {
      add(NoWorkingBecause(NoWorkingReason::CalculationFailed));
    } else if (!Stands(lead)) {
      add(NoWorkingBecause(lead.waitingReason));
    } else {
      // The section's working: its calculations in turn, each reading the
      // texts the ones before it leave, while those answered. The one
      // followed says its working (or why it has none); each other one adds
      // its working when its own answers stand and it answers.
      std::vector<std::string> texts;
      for (const Field* field : lead.fields) texts.push_back(field->Text());
      bool goesOn = true;
      for (auto calculation = section; calculation != end; ++calculation) {
        const std::optional<Outcome<std::size_t>> outcome = Worked(**calculation, texts);
        const bool answered = outcome && Answered(*outcome);
        if (*calculation == &lead)
          add(goesOn && outcome ? outcome->working.value_or(Working{}) : NoWorkingBecause(lead.waitingReason));
        else if (goesOn && answered && Stands(**calculation))
          add(*outcome->working);
        goesOn = goesOn && answered;
        if (outcome) texts = TextsAfter(std::move(texts), *outcome);
      }
    }
    section = end;
  }
  shownWorkingKey_ = std::move(key);
  shownWorking_ = std::move(working);
  return *shownWorking_;
}

}  // namespace numlark
