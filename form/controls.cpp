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

EditControl::EditControl(std::string text, Options options) : text_(std::move(text)), options_(options) {}

// A worded answer that becomes the same words typed, or the other way
// round, is shown anew but is no change of the text.
void EditControl::Put(const std::string& text, std::optional<WordedAnswerId> special) {
  const bool changed = text != text_;
  const bool retold = special != special_;
  if (changed) text_ = text;
  special_ = special;
  Written(changed);
  if (changed || retold) Show();
  if (changed) Changed();
}

void EditControl::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Show();
}

void LabelControl::Put(const std::string& caption, std::optional<WordedAnswerId> special) {
  const bool changed = caption != caption_;
  const bool retold = special != special_;
  if (changed) caption_ = caption;
  special_ = special;
  Written(changed);
  if (changed || retold) Show();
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
  Changed();
}

}  // namespace numlark
