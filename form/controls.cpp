#include "form/controls.h"

#include <utility>

namespace numlark {

void Control::MarkOutOfDate(const Reason& reason) {
  if (outOfDateReason_ == reason) return;
  outOfDateReason_ = reason;
  Show();
}

void Control::MarkCurrent() {
  if (!outOfDateReason_) return;
  outOfDateReason_.reset();
  Show();
}

// A worded answer that becomes the same words typed, or the other way
// round, is shown anew but is no change of the text.
bool TextControl::Put(const std::string& text, std::optional<WordedAnswerId> worded) {
  const bool changed = text != text_;
  const bool retold = worded != worded_;
  if (changed) text_ = text;
  worded_ = worded;
  Written(changed);
  if (changed || retold) Show();
  return changed;
}

EditControl::EditControl(std::string text, Options options) : TextControl(std::move(text)), options_(options) {}

void EditControl::SetHint(const std::optional<Sentence>& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Show();
}

void MessageLineControl::Say(std::optional<LineMessage> message) {
  if (message == message_) return;
  message_ = std::move(message);
  Show();
}

RadioGroupControl::RadioGroupControl(std::string caption, std::vector<std::string> items, int itemIndex)
    : caption_(std::move(caption)), items_(std::move(items)), itemIndex_(itemIndex) {}

void RadioGroupControl::Choose(int itemIndex) {
  if (itemIndex == itemIndex_ || itemIndex < 0 || itemIndex >= static_cast<int>(items_.size())) return;
  itemIndex_ = itemIndex;
  Written(true);
  // The program chooses too (a new exercise's operation): the view shows it.
  Show();
  Changed();
}

}  // namespace numlark
