#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "qt/window_look.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(const QColor& colour) {
  const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// How a text drawn in `area` stands out: the colour most of the area shows
// is what is behind the text, and the core of the strokes has the text's own
// colour, so the pixel that differs most gives the text's contrast.
double TextContrast(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  const QColor behind = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                          return a.second < b.second;
                        })->first;
  double most = 1;
  for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it) most = std::max(most, Contrast(*it, behind));
  return most;
}

// A palette like the dark themes of the common desktops.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35), base(0x2d, 0x2d, 0x2d), text(0xee, 0xee, 0xec);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::white);
  dark.setColor(QPalette::Light, window.lighter(150));
  dark.setColor(QPalette::Midlight, window.lighter(125));
  dark.setColor(QPalette::Mid, window.darker(125));
  dark.setColor(QPalette::Dark, window.darker(150));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::ToolTipBase, base);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, text.darker(150));
  return dark;
}

class Theme : public WindowTest {
 protected:
  void TearDown() override { QApplication::setPalette(light_); }

  // Every text of the window with its contrast, as rendered now.
  std::vector<std::pair<QString, double>> TextContrasts() {
    QApplication::processEvents();
    QWidget& client = *Window().centralWidget();
    const QImage shot = client.grab().toImage();
    const auto in = [&client](const QWidget& widget, const QRect& area) {
      return QRect(widget.mapTo(&client, area.topLeft()), area.size());
    };
    std::vector<std::pair<QString, double>> seen;
    for (const QLabel* label : client.findChildren<QLabel*>())
      if (!label->text().isEmpty())
        seen.emplace_back(label->objectName(), TextContrast(shot, in(*label, label->rect())));
    for (const QLineEdit* edit : client.findChildren<QLineEdit*>()) {
      // Inside the frame, where only the text and its background are.
      const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
      if (!edit->text().isEmpty())
        seen.emplace_back(edit->objectName(), TextContrast(shot, in(*edit, edit->rect().adjusted(frame, frame, -frame, -frame))));
    }
    for (const QAbstractButton* button : client.findChildren<QAbstractButton*>()) {
      const auto* item = qobject_cast<const QRadioButton*>(button);
      // A push button's face inside its bevel; a radio item's words beside its circle.
      const int indicator = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                            button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
      const QRect words = item ? button->rect().adjusted(indicator, 0, 0, 0) : button->rect().adjusted(4, 4, -4, -4);
      seen.emplace_back(button->objectName() + button->text(), TextContrast(shot, in(*button, words)));
    }
    const auto& group = Find<QGroupBox>("RadioGroup1");
    seen.emplace_back("action", TextContrast(shot, in(group, {0, 0, group.width(), group.fontMetrics().height()})));

    const QImage bar = Window().menuBar()->grab().toImage();
    seen.emplace_back("menu bar", TextContrast(bar, bar.rect()));

    // A fraction bar against the window just above it.
    for (const auto& panel : controls::kPanels) {
      if (panel.look != controls::PanelLook::FractionBar) continue;
      const QRect place = look::Geometry(panel.place);
      const QPoint middle = place.center();
      seen.emplace_back(panel.name, Contrast(shot.pixel(middle), shot.pixel(middle.x(), place.top() - 2)));
    }
    return seen;
  }

  QPalette light_ = QApplication::palette();
};

TEST_F(Theme, EveryTextAndFractionBarStandsOutInTheLightPaletteAndAfterAChangeToADarkOne) {
  ASSERT_TRUE(TicksUntil([this] { return !Edit("Edit35").text().isEmpty(); }));
  struct Case {
    const char* what;
    QPalette palette;
  } cases[] = {{"light", light_}, {"dark", DarkPalette()}, {"light again", light_}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QApplication::setPalette(c.palette);
    const auto seen = TextContrasts();
    // 13 labels, 35 fields, 14 buttons and 4 radio items, the group's
    // caption, the menu bar and 11 fraction bars.
    EXPECT_EQ(seen.size(), 79u);
    for (const auto& [what, contrast] : seen) EXPECT_GE(contrast, 4.5) << what.toStdString();
  }
}

TEST_F(Theme, TheAnswersKeepTheirWhiteAndTheBarsFollowTheText) {
  const QImage answer = Find("Label4").grab().toImage();
  const QImage bar = Find("Panel3").grab().toImage();
  EXPECT_EQ(answer.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(bar.pixelColor(20, 4), QColor(Qt::black));

  QApplication::setPalette(DarkPalette());
  QApplication::processEvents();
  EXPECT_EQ(Find("Label4").grab().toImage().pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(Find("Panel3").grab().toImage().pixelColor(20, 4), DarkPalette().color(QPalette::ButtonText));
}

}  // namespace
}  // namespace numlark::testing
