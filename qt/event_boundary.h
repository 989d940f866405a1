#pragma once

#include <QtGlobal>
#include <exception>
#include <utility>

namespace numlark {

// Every entry from Qt's event loop (the tick, a click, typing, a menu
// command) runs through here: an exception must never unwind into the event
// loop. What the form does not handle itself is logged, and the program goes
// on with the user's input as it stands.
template <class Action>
void Safely(const char* what, Action&& action) noexcept {
  try {
    std::forward<Action>(action)();
  } catch (const std::exception& error) {
    qCritical("numlark: %s failed: %s", what, error.what());
  } catch (...) {
    qCritical("numlark: %s failed", what);
  }
}

}  // namespace numlark
