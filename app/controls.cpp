/*
 * Holds the values behind the controls and calls their handlers only on a real change. Each setter
 * stores the new value first, so a handler that reads the control sees it.
 */
#include "controls.h"

#include <utility>

namespace numlark {

TEdit::TEdit(std::string text, Options options) : text_(std::move(text)), options_(options) {}

void TEdit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  // Shown before OnChange, so if that handler sets the text again, the newer text is shown last.
  if (OnShow) OnShow();
  if (OnChange) OnChange();
}

void TEdit::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnShow) OnShow();
}

void TLabel::SetText(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (OnShow) OnShow();
}

TRadioGroup::TRadioGroup(std::string caption, std::vector<std::string> items, int itemIndex)
    : caption_(std::move(caption)), items_(std::move(items)), itemIndex_(itemIndex) {}

void TRadioGroup::Choose(int itemIndex) {
  // With four items, 0 to 3 are accepted; -1 and 4 leave the choice as it was.
  if (itemIndex == itemIndex_ || itemIndex < 0 || itemIndex >= static_cast<int>(items_.size())) return;
  itemIndex_ = itemIndex;
  if (OnClick) OnClick();
}

}  // namespace numlark
