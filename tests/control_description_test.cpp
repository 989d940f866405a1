// The controls as the web page lays them out, described from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "form/control_description.h"
#include "form/control_table.h"

namespace numlark::testing {
namespace {

// These three accessors use std::get, which throws std::bad_variant_access when the value is of
// another kind, so a field of the wrong type fails the test. Text and List return references into
// the record, which must therefore outlive them.
const std::string& Text(const Described& described) { return std::get<std::string>(described.value); }
int Number(const Described& described) { return std::get<int>(described.value); }
const Described::List& List(const Described& described) { return std::get<Described::List>(described.value); }

// Every control of the table is described once, at its place.
TEST(ControlDescription, DescribesEveryControlOfTheTableOnceAtItsPlace) {
  using namespace controls;
  // Expected left and top by control name. Assigning through the name means that a name used twice
  // in the table would leave only its last place here.
  std::map<std::string, std::pair<int, int>> table;
  for (const auto& entry : kEdits) table[entry.name] = {entry.place.left, entry.place.top};
  for (const auto& entry : kLabels) table[entry.name] = {entry.place.left, entry.place.top};
  for (const auto& entry : kMessageLines) table[entry.name] = {entry.place.left, entry.place.top};
  for (const auto& entry : kEqualsButtons) table[entry.name] = {entry.place.left, entry.place.top};
  for (const auto& entry : kPanels) table[entry.name] = {entry.place.left, entry.place.top};
  table[kOperationChoice.name] = {kOperationChoice.place.left, kOperationChoice.place.top};
  table[kArithmeticActivity.name] = {kArithmeticActivity.place.left, kArithmeticActivity.place.top};
  table[kOutButton.name] = {kOutButton.place.left, kOutButton.place.top};

  const Described described = ControlDescription();
  std::map<std::string, std::pair<int, int>> found;
  // A repeated name is reported but then stored again, so the loop goes on and the comparison at
  // the end still runs.
  const auto add = [&](const Described& control) {
    const std::string& name = Text(control["name"]);
    EXPECT_FALSE(found.contains(name)) << name << " twice";
    found[name] = {Number(control["place"]["left"]), Number(control["place"]["top"])};
  };
  for (const char* kind : {"edits", "labels", "messageLines", "buttons", "panels"})
    for (const Described& control : List(described[kind])) add(control);
  // These three are single records in the description, not lists, so they go to add directly.
  for (const char* kind : {"operationChoice", "activity", "outButton"}) add(described[kind]);
  // Comparing whole maps works both ways: a table control left out of the description fails, and
  // so does a described control that the table lacks.
  EXPECT_EQ(found, table);
}

TEST(ControlDescription, NamesTheTabOrderAndTheMenuAsTheTableHasThem) {
  const Described described = ControlDescription();
  const Described::List& order = List(described["tabOrder"]);
  // This must stop the test on a mismatch, because the loop below indexes kTabOrder by the
  // description's length.
  ASSERT_EQ(order.size(), std::size(controls::kTabOrder));
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(Text(order[i]), controls::kTabOrder[i]);

  const Described::List& menu = List(described["menu"]);
  ASSERT_EQ(menu.size(), std::size(controls::kMenu));
  // A set, so entries that share a command count once and their order doesn't matter here.
  std::set<std::string> commands;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(Text(menu[i]["name"]), controls::kMenu[i].name);
    EXPECT_EQ(Text(menu[i]["caption"]), controls::kMenu[i].caption);
    commands.insert(Text(menu[i]["command"]));
  }
  // The page runs each entry by the name of its command.
  EXPECT_EQ(commands, (std::set<std::string>{"menu", "about", "guide", "working", "practice", "language", "newExercise", "level", "openSet",
                                              "printSet", "printOptions", "print", "exit"}));
}

// A group's fields are read one after another, so they stand together in
// the keyboard order; each is a field of the table and in one group only.
TEST(ControlDescription, GroupsEachFractionsFieldsAsTheyFollowInTheKeyboardOrder) {
  const Described described = ControlDescription();
  std::set<std::string> edits, grouped;
  for (const auto& entry : controls::kEdits) edits.insert(entry.name);
  const std::vector<std::string> order(std::begin(controls::kTabOrder), std::end(controls::kTabOrder));
  const Described::List& groups = List(described["numberGroups"]);
  // The number of groups is fixed here, so adding or removing one means changing this line too.
  ASSERT_EQ(groups.size(), 11u);
  for (const Described& group : groups) {
    const Described::List& fields = List(group["fields"]);
    SCOPED_TRACE(Text(group["name"]));
    EXPECT_FALSE(Text(group["role"]).empty());
    // Besides fixing the group's size, this guards fields.front() below against an empty list.
    ASSERT_TRUE(fields.size() == 2 || fields.size() == 3);
    const auto first = std::find(order.begin(), order.end(), Text(fields.front()));
    // The whole group must fit between its first field and the end of the order. A group of three
    // whose first field is last but one in the order fails here, before the loop reads past the
    // end.
    ASSERT_LE(first + static_cast<std::ptrdiff_t>(fields.size()), order.end());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      EXPECT_TRUE(edits.contains(Text(fields[i]))) << Text(fields[i]);
      // insert gives false in second when the name is already there, which reveals a field that an
      // earlier group, or this one, has listed.
      EXPECT_TRUE(grouped.insert(Text(fields[i])).second) << Text(fields[i]) << " in two groups";
      EXPECT_EQ(first[static_cast<std::ptrdiff_t>(i)], Text(fields[i]));
    }
  }
  EXPECT_EQ(List(described["sections"]).size(), std::size(controls::kBands));
}

TEST(ControlDescription, LeavesACaptionsRoleNullAndAsksForAFieldMissingFromARecord) {
  const Described described = ControlDescription();
  // The test relies on the first label being a caption, so reordering the labels can break it.
  const Described& caption = List(described["labels"]).front();
  EXPECT_EQ(Text(caption["look"]), "caption");
  // The role is present and holds null, which differs from an absent field: asking for one of
  // those throws, as the next check shows.
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(caption["role"].value));
  EXPECT_THROW(described["no such field"], std::out_of_range);
}

}  // namespace
}  // namespace numlark::testing
