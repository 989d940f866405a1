/*
 * Checks the help a user can open from the window: the illustrated guide, the about box, the
 * window's icon and the access key of a menu. Each test triggers a real key or menu action, then
 * looks up the dialog, box or menu that it should have opened.
 */
#include <QDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <functional>

#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

using Help = WindowTest;

// Every image the document shows.
QStringList Images(const QTextDocument& document) {
  // Images stand in the text as fragments with an image format, so the fragments of each block are
  // searched. An image used twice is listed twice.
  QStringList names;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) names << it.fragment().charFormat().toImageFormat().name();
  return names;
}

TEST_F(Help, F1AndTheMenuOpenTheIllustratedGuideBesideTheWindow) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  struct Case {
    const char* what;
    std::function<void()> open;
  } cases[] = {
      {"F1", [this] { QTest::keyClick(&Window(), Qt::Key_F1); }},
      {"menu", [this] { Find<QAction>("userguide1").trigger(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    // Looked up anew in each pass, after the guide has been opened by that pass's key or menu
    // entry.
    auto& guide = Find<QDialog>("userGuide");
    ASSERT_TRUE(guide.isVisible());
    EXPECT_FALSE(guide.isModal());  // the calculator stays usable
    const QTextDocument& text = *Find<QTextBrowser>("userGuideText").document();
    // Each section, what the answers mean, the message lines, the working,
    // the keyboard and printing.
    for (const char* topic : {"mixed number", "decimal number", "Factors", "Prime factors", "Smallest common",
                              "Greatest common", "plus, minus, multiply", "nee jy mag nie", "out of date",
                              "working", "F2", "next step", "all steps", "Keyboard", "Tab", "F1", "Ctrl+Q",
                              "Printing"})
      EXPECT_TRUE(text.toPlainText().contains(topic)) << topic;
    const QStringList images = Images(text);
    EXPECT_GE(images.size(), 3);
    // A name in the text does not prove that the picture can be loaded; a null resource would show
    // as a broken image.
    for (const QString& image : images)
      EXPECT_FALSE(text.resource(QTextDocument::ImageResource, QUrl(image)).isNull()) << image.toStdString();
    // Closed so that the next pass has to open the guide itself and cannot pass on one still
    // visible.
    guide.close();
  }
}

TEST_F(Help, EveryAboutEntryOpensTheBoxWithNameVersionLicenceAndHome) {
  for (const char* entry : {"name1", "contact1", "homepage1", "version701"}) {
    SCOPED_TRACE(entry);
    // A new watcher for each entry, so the count of one box belongs to this entry alone.
    BoxWatcher boxes;
    Find<QAction>(entry).trigger();
    ASSERT_EQ(boxes.seen.size(), 1u);
    const QString& text = boxes.seen[0].text;
    for (const char* part : {"Numlark", "version 7.0", "MIT License", "Home: the Numlark project's repository"})
      EXPECT_TRUE(text.contains(part)) << part << " not in " << text.toStdString();
  }
}

TEST_F(Help, TheWindowShowsTheProgramsIcon) {
  const QIcon icon = Window().windowIcon();
  // QIcon may return a smaller pixmap than asked for but does not enlarge one, so the equal width
  // shows that the icon has enough pixels for each size.
  for (int size : {16, 32, 48}) EXPECT_EQ(icon.pixmap(size).width(), size) << size;
}

TEST_F(Help, AltWithAnAccessKeyOpensItsMenu) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  QTest::keyClick(&Window(), Qt::Key_P, Qt::AltModifier);
  auto& menu = Find<QMenu>("printscreen1");
  EXPECT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }, 1000));
  // An open menu takes keyboard and mouse input, so it is closed before the test ends.
  menu.close();
}

}  // namespace
}  // namespace numlark::testing
