// What the working pane shows of its working as the pupil uncovers it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "form/working_pane_state.h"

namespace numlark::testing {
namespace {

// A working of `count` steps, told apart by `first`.
Working StepsOf(std::size_t count, std::int64_t first = 1) {
  Working working;
  // Step i holds the number first + i: StepsOf(3) gives 1, 2, 3 and StepsOf(4, 10) gives 10, 11,
  // 12, 13. Workings with a different `first` therefore differ from their first step on.
  for (std::size_t i = 0; i < count; ++i)
    working.push_back({StepKind::NoWorking, {Whole::Of(first + static_cast<std::int64_t>(i))}});
  return working;
}

// FollowThree and FollowSameThree make the same call; the two names only let a case say whether
// the working is meant as new or repeated.
enum class Event { FollowThree, FollowSameThree, FollowOtherFour, FollowNone, Next, AllOn, AllOff, Forget, FromFirst };

// Each Follow event builds its working anew, so the state can know a repeated one only by its
// content.
void Apply(WorkingPaneState& state, Event event) {
  switch (event) {
    case Event::FollowThree: state.Follow(StepsOf(3)); break;
    case Event::FollowSameThree: state.Follow(StepsOf(3)); break;
    case Event::FollowOtherFour: state.Follow(StepsOf(4, 10)); break;
    case Event::FollowNone: state.Follow({}); break;
    case Event::Next: state.NextStep(); break;
    case Event::AllOn: state.ShowAllSteps(true); break;
    case Event::AllOff: state.ShowAllSteps(false); break;
    case Event::Forget: state.Forget(); break;
    case Event::FromFirst: state.FromFirstStep(); break;
  }
}

TEST(WorkingPaneState, UncoversOneStepAtATimeOrAllAndStartsAgainOnNewWorking) {
  using enum Event;
  // `shown` and `more` are what holds after the last event. For example, FollowThree and four
  // times Next go 1, 2, 3, 3, 3, so 3 are shown and none is left.
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::size_t shown;
    bool more;
  } cases[] = {
      {"nothing followed yet", {}, 0, false},
      {"the first step of new working", {FollowThree}, 1, true},
      {"next uncovers one more", {FollowThree, Next}, 2, true},
      {"up to the last, and no further", {FollowThree, Next, Next, Next, Next}, 3, false},
      {"the same working keeps its steps", {FollowThree, Next, FollowSameThree}, 2, true},
      {"new working starts from its first step", {FollowThree, Next, FollowOtherFour}, 1, true},
      {"all steps shows every one", {FollowThree, AllOn}, 3, false},
      {"all steps stays on for new working", {FollowThree, AllOn, FollowOtherFour}, 4, false},
      {"all steps let go starts from the first", {FollowThree, Next, AllOn, AllOff}, 1, true},
      {"all steps taken starts next from the first", {FollowThree, Next, Next, AllOn, Next, AllOff}, 1, true},
      {"back to the first step of the same working", {FollowThree, Next, FromFirst}, 1, true},
      {"forgotten working is taken as new", {FollowThree, Next, Forget, FollowSameThree}, 1, true},
      {"no working has nothing to uncover", {FollowThree, Next, FollowNone}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case keeps the all-steps choice of one from reaching the next, since
    // that choice outlasts new working.
    WorkingPaneState state;
    for (const Event event : c.events) Apply(state, event);
    EXPECT_EQ(state.Shown(), c.shown);
    // More is left while fewer steps are shown than followed: true for 2 of 3, false for 3 of 3
    // and also for 0 of 0.
    EXPECT_EQ(state.MoreToUncover(), c.more);
  }
}

TEST(WorkingPaneState, SaysWhetherTheFollowedWorkingChanged) {
  WorkingPaneState state;
  EXPECT_FALSE(state.Follow({})) << "no working is what the pane starts with";
  EXPECT_TRUE(state.Follow(StepsOf(3)));
  EXPECT_FALSE(state.Follow(StepsOf(3)));
  // Still three steps, but 2, 3, 4 instead of 1, 2, 3: the content counts, not the length.
  EXPECT_TRUE(state.Follow(StepsOf(3, 2)));
  EXPECT_EQ(state.Steps(), StepsOf(3, 2));
  state.Forget();
  // Equal to the working followed last, yet reported as changed, because Forget dropped what it
  // would be compared with.
  EXPECT_TRUE(state.Follow(StepsOf(3, 2)));
}

}  // namespace
}  // namespace numlark::testing
