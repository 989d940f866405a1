#pragma once

#include <span>
#include <vector>

namespace numlark {

// Every identifier of a message enum, found through its text function: the
// enumerators are numbered from 0 without a gap, and the function's switch
// has a case for each of them (which -Wswitch holds it to) and gives
// nullptr for a number that is none. So a new identifier is listed as soon
// as it has its text, and no list can forget one.
template <typename Id>
std::vector<Id> EveryIdentifier(const char* (*text)(Id)) {
  std::vector<Id> all;
  for (int n = 0; text(static_cast<Id>(n)); ++n) all.push_back(static_cast<Id>(n));
  return all;
}

// The same, found once and kept: what a message enum's All...Ids gives.
template <typename Id, const char* (*text)(Id)>
std::span<const Id> EveryIdentifierKept() {
  static const std::vector<Id> all = EveryIdentifier<Id>(text);
  return all;
}

}  // namespace numlark
