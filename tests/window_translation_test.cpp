#include <string_view>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <map>

#include "form/exercise_texts.h"
#include "form/message.h"
#include "practice/teacher_set.h"
#include "qt/error_box.h"
#include "qt/window_look.h"
#include "qt/language.h"
#include "qt/shown_text.h"
#include "qt/user_guide.h"
#include "sections/hints.h"
#include "sections/working_text.h"
#include "support/window_fixture.h"

namespace numlark::testing {
namespace {

TEST(DesktopLanguage, IsTheFirstPreferredOneThatIsTranslatedOrCOrPosix) {
  struct Case {
    QStringList preferred;
    const char* chosen;
  } cases[] = {
      {{"de-DE", "de"}, "de"},
      {{"fr_CA.UTF-8"}, "fr"},
      {{"af-ZA"}, "af"},
      {{"it-IT", "nl-BE"}, "nl"},           // the first translated one
      {{"en-US", "de"}, "en"},              // every English gets school English
      {{"en_GB.UTF-8"}, "en"},
      {{"C", "en_GB"}, kAsDesigned},        // C and POSIX: the design's words
      {{"POSIX"}, kAsDesigned},
      {{"ja-JP"}, kAsDesigned},             // nothing translated: the design's words
      {{}, kAsDesigned},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopLanguage(c.preferred), c.chosen) << c.preferred.join(':').toStdString();
}

TEST(OperatorSign, IsTheSchoolsSignWhereTheRowWritesItAndATypedSignStaysAsTyped) {
  struct Case {
    const char* code;
    const char* signs;  // plus, minus, times
  } cases[] = {
      {kAsDesigned, "+-x"}, {"en", "+\u2212\u00d7"}, {"de", "+\u2212\u22c5"}, {"af", "+\u2212\u00d7"},
      {"es", "+\u2212\u00d7"},  {"fr", "+\u2212\u00d7"},  {"nl", "+\u2212\u00d7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UseLanguage(c.code);
    EXPECT_EQ(ShownAnswer("+") + ShownAnswer("-") + ShownAnswer("x"), QString(c.signs));
    EXPECT_EQ(ShownText("-") + ShownText("x"), "-x");
  }
  UseLanguage(kAsDesigned);
}

// The improper numerator's hint writes the times sign of the language's
// schools; the C texts keep the letter x.
TEST(ImproperNumeratorHint, WritesTheSchoolsTimesSign) {
  struct Case {
    const char* code;
    const char* hint;
    const char* negated;
  } cases[] = {
      {kAsDesigned, "3 + ( 2 x 9 )", "-( 3 + ( 2 x 9 ) )"},
      {"en", "3 + ( 2 \u00d7 9 )", "-( 3 + ( 2 \u00d7 9 ) )"},
      {"de", "3 + ( 2 \u22c5 9 )", "-( 3 + ( 2 \u22c5 9 ) )"},
      {"fr", "3 + ( 2 \u00d7 9 )", "-( 3 + ( 2 \u00d7 9 ) )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UseLanguage(c.code);
    EXPECT_EQ(ShownMessage(ImproperNumeratorHint("3", "2", "9", false)), QString(c.hint));
    EXPECT_EQ(ShownMessage(ImproperNumeratorHint("3", "2", "9", true)), QString(c.negated));
  }
  UseLanguage(kAsDesigned);
}

// One message of a .ts file as a translator left it.
struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
};

std::vector<Message> ReadMessages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  std::vector<Message> messages;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"message") messages.emplace_back().context = context;
    if (xml.name() == u"source") messages.back().source = xml.readElementText();
    if (xml.name() == u"translation") {
      messages.back().type = xml.attributes().value("type").toString();
      messages.back().translation = xml.readElementText();
    }
  }
  if (xml.hasError()) throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
  return messages;
}

QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression("%\\d").globalMatch(text)) found << match.captured();
  found.sort();
  return found;
}

// The signs for times and divide in each language's schools: German pupils
// write a raised dot and a colon, Dutch and Spanish ones a colon. French
// keeps the division sign, since its colon, spaced, is punctuation too.
struct SchoolSigns {
  QString times;
  QString divide;
};
SchoolSigns SchoolSignsOf(std::string_view code) {
  if (code == "de") return {QString(u'\u22c5'), QStringLiteral(" : ")};
  if (code == "nl" || code == "es") return {QString(u'\u00d7'), QStringLiteral(" : ")};
  return {QString(u'\u00d7'), QString(u'\u00f7')};
}

TEST(Translations, EveryTextIsTranslatedWithItsPlaceholdersAndAccessKey) {
  const std::vector<Message> reference = ReadMessages(NUMLARK_TRANSLATIONS_DIR "/numlark_de.ts");
  ASSERT_GT(reference.size(), 50u);
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    const std::vector<Message> messages =
        ReadMessages(QString(NUMLARK_TRANSLATIONS_DIR "/numlark_") + language.code + ".ts");
    EXPECT_EQ(messages.size(), reference.size());  // every file knows every text
    for (const Message& message : messages) {
      SCOPED_TRACE(message.source.toStdString());
      EXPECT_EQ(message.type, "");
      EXPECT_FALSE(message.translation.trimmed().isEmpty());
      EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source));
      EXPECT_EQ(message.translation.count('&'), message.source.count('&'));
      // The working's signs stand between its numbers, each as the
      // language's schools write it.
      if (message.context == "Working") {
        const SchoolSigns signs = SchoolSignsOf(language.code);
        EXPECT_EQ(message.translation.count(signs.times), message.source.count(u'\u00d7'));
        EXPECT_EQ(message.translation.count(signs.divide), message.source.count(u'\u00f7'));
        EXPECT_EQ(message.translation.count(u'='), message.source.count(u'='));
        EXPECT_EQ(message.translation.count(u'\u2248'), message.source.count(u'\u2248'));
      }
    }
  }
}

// Every sentence the working can show, one per step kind and per reason,
// and the sign it writes between the numbers of a product.
QStringList WorkingSentences() {
  std::vector<Step> steps;
  for (int kind = 0; kind < static_cast<int>(StepKind::NoWorking); ++kind) steps.push_back({static_cast<StepKind>(kind), {}});
  for (int reason = 0; reason <= static_cast<int>(NoWorkingReason::TooLarge); ++reason)  // TooLarge is the last
    steps.push_back({StepKind::NoWorking, {}, static_cast<NoWorkingReason>(reason)});
  QStringList sentences;
  for (const Step& step : steps) {
    const std::string_view sentence = WorkingTemplate(step);
    sentences << QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()));
  }
  sentences << QString::fromUtf8(TimesSignSourceText());
  return sentences;
}

TEST(Translations, EveryCatalogueHoldsEverySentenceOfTheWorking) {
  const QStringList sentences = WorkingSentences();
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    QStringList held;
    for (const Message& message : ReadMessages(QString(NUMLARK_TRANSLATIONS_DIR "/numlark_") + language.code + ".ts"))
      if (message.context == "Working") held << message.source;
    for (const QString& sentence : sentences) EXPECT_TRUE(held.contains(sentence)) << sentence.toStdString();
    EXPECT_EQ(held.size(), sentences.size());
  }
}

// Every text a message of the form is made of, and every worded answer, by
// their identifiers: a new
// identifier is listed here as soon as it has its English text.
QStringList MessageSourceTexts() {
  QStringList texts;
  for (const CalculationMessageId id : AllCalculationMessageIds()) texts << SourceText(id);
  for (const ReasonId id : AllReasonIds()) texts << SourceText(id);
  texts << UnexpectedFailureSourceText();
  for (const WordedAnswerId id : AllWordedAnswerIds()) texts << SourceText(id);
  for (const char* text : PracticeSourceTexts()) texts << text;
  for (const practice::SetErrorId id : practice::AllSetErrorIds()) texts << practice::SourceText(id);
  for (const bool finished : {false, true}) texts << ProgressSentence({1, 2, 0, finished}).source;
  return texts;
}

TEST(Translations, EveryCatalogueTranslatesEveryMessageOfTheForm) {
  const QStringList texts = MessageSourceTexts();
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    std::map<QString, Message> held;
    for (const Message& message : ReadMessages(QString(NUMLARK_TRANSLATIONS_DIR "/numlark_") + language.code + ".ts"))
      if (message.context == "Numlark") held[message.source] = message;
    for (const QString& text : texts) {
      SCOPED_TRACE(text.toStdString());
      const auto found = held.find(text);
      if (found == held.end()) {
        ADD_FAILURE() << "missing from the catalogue";
        continue;
      }
      EXPECT_TRUE(found->second.type.isEmpty()) << found->second.type.toStdString();
      EXPECT_FALSE(found->second.translation.trimmed().isEmpty());
    }
  }
}

// The language is the application's: every test leaves it as designed.
class Translated : public WindowTest {
 protected:
  void TearDown() override { UseLanguage(kAsDesigned); }

  // Ticks until the arithmetic row's search is done and nothing changes.
  void Settle() {
    ASSERT_TRUE(TicksUntil([this] { return !Form().arithmeticBusy.Active(); }));
    for (int i = 0; i < 3; ++i) Form().Tick();
    ASSERT_FALSE(Form().arithmeticBusy.Active());
  }

  // Every field and answer, by name, as the window shows it.
  std::map<QString, QString> Shown() {
    std::map<QString, QString> texts;
    for (const auto& control : controls::kEdits) texts[control.name] = Edit(control.name).text();
    for (const auto& control : controls::kLabels)
      if (control.look != controls::LabelLook::Caption) texts[control.name] = Find<QLabel>(control.name).text();
    for (const auto& control : controls::kMessageLines) texts[control.name] = Find<QLabel>(control.name).text();
    return texts;
  }

  // The start, then one edit of every section, the arithmetic row's ending
  // in a refused division.
  std::vector<std::map<QString, QString>> Run() {
    std::vector<std::map<QString, QString>> seen;
    Settle();
    seen.push_back(Shown());
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Edit3", "5"}, {"Edit5", "4"}, {"Edit9", "0.125"}, {"Edit15", "36"}, {"Edit16", "84"},
             {"Edit17", "8"}, {"Edit20", "18"}, {"Edit25", "7"}}) {
      Retype(field, text);
      Settle();
      seen.push_back(Shown());
    }
    Form().operationChoice.Choose(3);
    Retype("Edit24", "0");
    Retype("Edit25", "0");
    Settle();
    seen.push_back(Shown());
    return seen;
  }
};

TEST_F(Translated, EveryLanguageShowsTheSameNumbersOnlyTheRefusalAndTheSignDiffer) {
  BoxWatcher boxes;
  const auto designed = Run();
  // Every edit was taken: the factors of 36 and a refused division.
  ASSERT_EQ(designed.back().at("Label4"), "1 , 2 , 3 , 4 , 6 , 9 , 12 , 18 , 36");
  ASSERT_EQ(designed.back().at("Edit35"), "nee jy mag nie");
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    UseLanguage(language.code);
    Start();
    const auto translated = Run();
    ASSERT_EQ(translated.size(), designed.size());
    for (size_t step = 0; step < designed.size(); ++step) {
      SCOPED_TRACE(step);
      auto expected = designed[step];
      if (expected.at("Edit35") == "nee jy mag nie") expected["Edit35"] = numlark::Shown("nee jy mag nie");
      expected["Label13"] = ShownAnswer(expected.at("Label13").toStdString());
      EXPECT_EQ(translated[step], expected);
    }
    EXPECT_NE(translated.back().at("Edit35"), "nee jy mag nie");
  }
  EXPECT_TRUE(boxes.seen.empty());
}

// The words the design left for a pupil to puzzle over, as an English
// desktop shows them and as C keeps them.
TEST_F(Translated, AnEnglishDesktopGetsSchoolWordsAndCKeepsTheDesigns) {
  struct Case {
    const char* name;
    const char* english;
    const char* designed;
  } cases[] = {
      {"Label7", "Lowest common multiple of", "Smallest common denominator"},
      {"Label8", "and", "en"},
      {"Label10", "Highest common factor of", "Greatest common divider"},
      {"Label11", "and", "en"},
      {"Label12", "none", "enigiets behalwe 0"},
      {"Label13", "\u2212", "-"},
      {"Edit24", "-0", "-0"},  // a typed minus is no sign to translate
      {"Edit35", "you can't divide by 0", "nee jy mag nie"},
  };
  for (const auto& [desktop, english] : {std::pair{"en_GB.UTF-8", true}, std::pair{"C", false}}) {
    SCOPED_TRACE(desktop);
    UseLanguage(DesktopLanguage({desktop}));
    Start();
    BoxWatcher boxes;
    Retype("Edit19", "0");
    Retype("Edit20", "0");
    Retype("Edit24", "-1");
    Form().operationChoice.Choose(1);
    Settle();
    const QString minus = Find<QLabel>("Label13").text();
    Form().operationChoice.Choose(3);
    Retype("Edit24", "-0");
    Retype("Edit25", "0");
    Settle();
    for (const Case& c : cases) {
      const QString name = c.name;
      const QString shown = name == "Label13"   ? minus
                            : name.startsWith("Edit") ? Edit(name).text()
                                                      : Find<QLabel>(name).text();
      EXPECT_EQ(shown, english ? c.english : c.designed) << c.name;
    }
    EXPECT_TRUE(Find<QLabel>("Label1").text().contains(english ? "this improper fraction" : "this untrue fraction"));
    EXPECT_EQ(Find<QGroupBox>(controls::kOperationChoice.name).title(), english ? "operation" : "action");
    EXPECT_EQ(Find<QPushButton>(controls::kOutButton.name).text(), english ? "Exit" : "out");
    EXPECT_TRUE(boxes.seen.empty());
  }
}

// The room a caption has: up to the nearest control to its right on the same
// lines, or the right edge of the answers, less a gap so that no word
// touches the field after it.
int RoomRightOf(const QWidget& caption, const QRect& text) {
  int right = controls::kAnswersRightEdge;
  for (const QObject* child : caption.parentWidget()->children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (!other || other == &caption || !other->isVisibleTo(caption.parentWidget())) continue;
    const QRect place = other->geometry();
    if (place.left() >= text.left() && place.top() < text.bottom() && place.bottom() > text.top())
      right = std::min(right, place.left());
  }
  constexpr int kGap = 6;
  return right - kGap;
}

TEST_F(Translated, EveryCaptionFitsItsRoomInEveryLanguage) {
  std::vector<QString> codes{kAsDesigned};
  for (const Language& language : kLanguages) codes.push_back(language.code);
  for (const QString& code : codes) {
    SCOPED_TRACE(code.toStdString());
    UseLanguage(code);
    for (const auto& control : controls::kLabels) {
      if (control.look != controls::LabelLook::Caption) continue;
      const auto& label = Find<QLabel>(control.name);
      // Trailing blanks belong to the gap.
      const int width = label.fontMetrics().horizontalAdvance(label.text().trimmed());
      const QRect text(label.pos(), QSize(width, label.height()));
      EXPECT_LE(text.right(), RoomRightOf(label, text)) << control.name << " \"" << label.text().toStdString() << "\"";
    }
    // The two "and"s stand alike between their numbers.
    EXPECT_EQ(Find("Label8").y() - Find("Edit17").y(), Find("Label11").y() - Find("Edit19").y());
    EXPECT_EQ(Find("Label8").x(), Find("Label11").x());
    const auto& group = Find<QGroupBox>(controls::kOperationChoice.name);
    EXPECT_LE(group.fontMetrics().horizontalAdvance(group.title()) + 8, group.width()) << group.title().toStdString();
    for (const QRadioButton* item : group.findChildren<QRadioButton*>()) {
      const QStyle& style = *item->style();
      const int text = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
                       style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item) +
                       item->fontMetrics().horizontalAdvance(item->text());
      EXPECT_LE(text, item->width()) << item->text().toStdString();
    }
    const auto& out = Find<QPushButton>(controls::kOutButton.name);
    const int margin = out.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &out);
    EXPECT_LE(out.fontMetrics().horizontalAdvance(out.text()) + 2 * margin, out.width()) << out.text().toStdString();
  }
}

TEST_F(Translated, TheLanguageMenuSwitchesToGermanAndBack) {
  Find<QAction>("language_de").trigger();
  EXPECT_EQ(Find<QLabel>("Label3").text(), "Teiler von ");
  EXPECT_EQ(Find<QGroupBox>(controls::kOperationChoice.name).title(), "Rechenart");
  EXPECT_EQ(Find<QMenu>("main1").title(), "&Über");

  // A tick's failure is said in German in its section; a click's in a box
  // whose caption is a name, not translated.
  BoxWatcher boxes;
  Retype("Edit9", "9,8 7");
  ASSERT_TRUE(TicksUntil([this] { return Find<QLabel>("DecimalNumberMessage").text() == "\u201e9,8 7\u201c ist keine Dezimalzahl."; }));
  EXPECT_TRUE(boxes.seen.empty());
  Find<QPushButton>("Button5").click();
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen.front().caption, ApplicationTitle(NUMLARK_PROGRAM_FILE));
  EXPECT_EQ(boxes.seen.front().text, "\u201e9,8 7\u201c ist keine Dezimalzahl.");

  // Qt's own dialogs follow: the print dialog's title.
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Drucken");

  Find<QAction>(QString("language_") + kAsDesigned).trigger();
  EXPECT_EQ(Find<QLabel>("Label3").text(), "Factors of ");
  EXPECT_EQ(Find<QMenu>("main1").title(), "&about");
}

// A guide's sections and pictures, in order: "<h2>" for each section, the
// file name of each picture.
QStringList SectionsAndPictures(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  const QString html = QString::fromUtf8(file.readAll());
  QStringList parts;
  for (const auto& match : QRegularExpression("<h2>|<img src=\"([^\"]*)\"").globalMatch(html))
    parts << (match.captured(1).isEmpty() ? match.captured() : match.captured(1));
  return parts;
}

// The guide in a language, as its sections and pictures. Its pictures show
// the window in that language: they are named like those of the guide as
// designed with "_CODE" added (mixed.png, mixed_de.png), and are listed here
// by that shared name; each must be there beside the guide.
QStringList Outline(const QString& code) {
  UseLanguage(code);
  const QString path = UserGuidePath();
  const QString own = code == kAsDesigned ? QString(".png") : "_" + code + ".png";
  QStringList outline = SectionsAndPictures(path);
  for (QString& part : outline) {
    if (part == "<h2>") continue;
    EXPECT_TRUE(QFileInfo(QFileInfo(path).dir(), part).isFile()) << path.toStdString() << ": " << part.toStdString();
    part = part.endsWith(own) ? part.chopped(own.size()) : "another language's " + part;
  }
  return outline;
}

TEST(UserGuide, EveryLanguageHasItsOwnWithTheSameSectionsAndPictures) {
  const QStringList designed = Outline(kAsDesigned);
  ASSERT_GE(designed.size(), 10);
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    const QStringList outline = Outline(language.code);
    EXPECT_TRUE(UserGuidePath().endsWith(QString("index_") + language.code + ".html"));
    EXPECT_EQ(outline, designed);
  }
  UseLanguage(kAsDesigned);
}

TEST_F(Translated, TheGuideOpensInTheLanguageInUse) {
  UseLanguage("de");
  Find<QAction>("userguide1").trigger();
  auto& guide = Find<QDialog>("userGuide");
  EXPECT_EQ(guide.windowTitle(), "Numlark-Anleitung");
  EXPECT_TRUE(Find<QTextBrowser>("userGuideText").toPlainText().contains("Primfaktoren von"));
  guide.close();
}

// The letters Alt or an open menu answer to, each once in its menu.
QStringList AccessKeys(const QList<QAction*>& actions) {
  QStringList keys;
  for (const QAction* action : actions)
    if (const QString key = AccessKey(action->text()); !key.isEmpty()) keys << key.toLower();
  return keys;
}

TEST_F(Translated, NoTwoEntriesOfAMenuShareAnAccessKeyInAnyLanguage) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    UseLanguage(language.code);
    std::vector<const QWidget*> menus{Window().menuBar()};
    for (const QMenu* menu : Window().findChildren<QMenu*>()) menus.push_back(menu);
    for (const QWidget* menu : menus) {
      const QStringList keys = AccessKeys(menu->actions());
      EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
          << menu->objectName().toStdString() << ": " << keys.join(' ').toStdString();
    }
  }
}

TEST(ShownMessage, TranslatesTheSentenceAndKeepsTheQuotedTextExactly) {
  using Id = CalculationMessageId;
  const Failure overflow = CalculationMessage{Id::Overflow, ""};
  const Failure outOfMemory = UnexpectedFailure::Saying("std::bad_alloc");
  struct Case {
    LineMessage message;
    const char* french;
    const char* designed;
  } cases[] = {
      {Failure(CalculationMessage{Id::NotAValidInteger, "%1"}), "\u00ab\u00a0%1\u00a0\u00bb n'est pas un nombre entier.",
       "'%1' is not a valid integer value."},
      {Failure(CalculationMessage{Id::NotAValidFloat, ""}), "\u00ab\u00a0\u00a0\u00bb n'est pas un nombre.",
       "'' is not a valid floating point value."},
      {Failure(CalculationMessage{Id::TooLargeForThisCalculation, "it's"}),
       "\u00ab\u00a0it's\u00a0\u00bb est trop grand pour ce calcul.", "'it's' is too large for this calculation."},
      {Failure(CalculationMessage{Id::TooSmallToWriteAsAFraction, "1e-9999"}),
       "\u00ab\u00a01e-9999\u00a0\u00bb est trop petit pour s'écrire en fraction.",
       "'1e-9999' is too small to write as a fraction."},
      {overflow, "Le résultat est trop grand.", "Floating point overflow."},
      {outOfMemory, "Le calcul n'a pas pu être terminé : std::bad_alloc.",
       "The calculation could not be completed: std::bad_alloc."},
      {Reason{ReasonId::WaitingForAWholeNumber}, "en attente d'un nombre entier", "waiting for a whole number"},
      {Reason{ReasonId::CalculationFailed, overflow}, "le calcul a échoué : Le résultat est trop grand.",
       "the calculation failed: Floating point overflow."},
      {Reason{ReasonId::CalculationFailed, outOfMemory},
       "le calcul a échoué : Le calcul n'a pas pu être terminé : std::bad_alloc.",
       "the calculation failed: The calculation could not be completed: std::bad_alloc."},
  };
  UseLanguage("fr");
  for (const Case& c : cases) EXPECT_EQ(ShownMessage(c.message), QString(c.french)) << c.designed;
  // The C locale shows the program's own English words.
  UseLanguage(kAsDesigned);
  for (const Case& c : cases) {
    EXPECT_EQ(ShownMessage(c.message), QString(c.designed));
    EXPECT_EQ(EnglishText(c.message), c.designed);
  }
}

}  // namespace
}  // namespace numlark::testing
