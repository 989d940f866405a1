/*
 * Builds a submenu of exclusive, checkable language entries; triggering one calls UseLanguage,
 * whose LanguageChange event comes back through changeEvent to reword the first entry.
 */
#include "qt/language_menu.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "qt/event_boundary.h"
#include "qt/language.h"
#include "qt/shown_text.h"

namespace numlark {

namespace {

// Each entry names its language in that language, so the way back is
// readable whatever is shown; only "as designed" follows the language.
class LanguageMenu : public QMenu {
 public:
  explicit LanguageMenu(QWidget* parent) : QMenu(parent), choices_(this) {
    // Added first because changeEvent rewords the group's front action.
    AddChoice(kAsDesignedName, kAsDesigned);
    for (const Language& language : kLanguages) AddChoice(language.name, language.code);
    connect(this, &QMenu::aboutToShow, this, [this] {
      // setChecked does not emit triggered, so refreshing the marks does not choose a language
      // again.
      for (QAction* action : choices_.actions()) action->setChecked(action->data().toString() == LanguageInUse());
    });
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) choices_.actions().front()->setText(Shown(kAsDesignedName));
    QMenu::changeEvent(event);
  }

 private:
  void AddChoice(const char* text, const char* code) {
    // Compares addresses, not characters, which works because the constructor passes kAsDesigned
    // itself.
    QAction* action = addAction(code == kAsDesigned ? Shown(text) : QString(text));
    action->setObjectName(QString("language_") + code);
    action->setData(QString(code));
    action->setCheckable(true);
    choices_.addAction(action);
    // The lambda keeps the bare pointer, so the code's characters must outlive the menu.
    connect(action, &QAction::triggered, this, [code] { Safely("choosing the language", [code] { UseLanguage(code); }); });
  }

  QActionGroup choices_;
};

}  // namespace

void AddLanguageMenu(QMenu& parent, const char* name) {
  auto* menu = new LanguageMenu(&parent);
  menu->setObjectName(name);
  parent.addMenu(menu);
}

}  // namespace numlark
