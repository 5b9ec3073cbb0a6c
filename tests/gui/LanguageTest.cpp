// The language the windows speak: the system's by default, chosen in Time and place, kept and
// forgotten there, and changed at once in every open window.

#include "tests/gui/WindowDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "Forms/Language.h"
#include "Forms/TimeKeeping.h"
#include "Forms/TimePlaceWindow.h"
#include "Platform/Desktop.h"
#include "Wording/Languages.h"

namespace {

using Forms::LanguageForUi;

// What a window says in its own texts: every label, button, tab, column and combo box item, and
// the tooltips and accessible names and descriptions, each with the object it belongs to.
QStringList ChromeOf(const QWidget& window) {
    QStringList said;
    const auto add = [&](const QObject* widget, const QString& what, const QString& text) {
        if (!text.isEmpty()) said << widget->objectName() + "." + what + ": " + text;
    };
    QList<const QWidget*> widgets = {&window};
    for (const QWidget* widget : window.findChildren<QWidget*>()) widgets << widget;
    for (const QWidget* widget : widgets) {
        add(widget, "toolTip", widget->toolTip());
        add(widget, "accessibleName", widget->accessibleName());
        add(widget, "accessibleDescription", widget->accessibleDescription());
        if (auto* label = qobject_cast<const QLabel*>(widget)) add(widget, "text", label->text());
        // A button box's standard buttons are Qt's, in Qt's own translations (tested apart).
        const auto* buttons = qobject_cast<const QDialogButtonBox*>(widget->parentWidget());
        const bool standard =
            buttons && buttons->standardButton(qobject_cast<QAbstractButton*>(const_cast<QWidget*>(widget))) != QDialogButtonBox::NoButton;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget); button && !standard) add(widget, "text", button->text());
        if (auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) add(widget, "tab", tabs->tabText(i));
        if (auto* table = qobject_cast<const QTableWidget*>(widget))
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c)) add(widget, "column", table->horizontalHeaderItem(c)->text());
        if (auto* box = qobject_cast<const QComboBox*>(widget); box && !box->isEditable())
            for (int i = 0; i < box->count(); ++i) add(widget, "item", box->itemText(i));
    }
    for (const QAction* action : window.actions()) add(&window, "action", action->text());
    return said;
}

class Language : public WindowTest {
protected:
    void SetUp() override {
        Forms::TimeKeeping::Instance().Forget();
        Forms::ChooseLanguage(QString());
        Forms::SpeakLanguage("en");
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QSettings().remove("language");
        Forms::SpeakLanguage("en");
    }
};

// Every code offered when all six are listed, so that the table does not change as they are.
const QStringList AllOffered = {"en", "de", "fr", "zh-Hans", "zh-Hant", "es", "pt-BR"};

TEST(LanguageOfTheSystem, IsTheFirstOfTheUiLanguagesZentavoSpeaks) {
    struct Case {
        QStringList ui;
        const char* spoken;
    };
    const Case cases[] = {
        {{"de-DE"}, "de"}, {{"de-AT"}, "de"}, {{"de-CH"}, "de"}, {{"fr-FR"}, "fr"}, {{"fr-CA"}, "fr"},
        {{"es-ES"}, "es"}, {{"es-MX"}, "es"}, {{"es-419"}, "es"},
        {{"pt-BR"}, "pt-BR"}, {{"pt"}, "pt-BR"}, {{"pt-PT"}, "en"},
        {{"zh-CN"}, "zh-Hans"}, {{"zh-SG"}, "zh-Hans"}, {{"zh-Hans-HK"}, "zh-Hans"}, {{"zh"}, "zh-Hans"},
        {{"zh-TW"}, "zh-Hant"}, {{"zh-HK"}, "zh-Hant"}, {{"zh-MO"}, "zh-Hant"}, {{"zh-Hant-CN"}, "zh-Hant"},
        // The first Zentavo speaks wins; English is spoken, so it wins where it comes first.
        {{"ja-JP", "it-IT", "de-DE"}, "de"}, {{"en-GB", "de-DE"}, "en"}, {{"it-IT"}, "en"}, {{}, "en"}, {{"C"}, "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageForUi(c.ui, AllOffered).toStdString(), c.spoken) << c.ui.join(",").toStdString();
    // A language not offered yet is no choice: English until its catalogue is listed.
    EXPECT_EQ(LanguageForUi({"zh-TW", "fr"}, {"en", "de", "fr"}).toStdString(), "fr");
    EXPECT_EQ(LanguageForUi({"zh-TW"}, {"en", "de", "fr"}).toStdString(), "en");
}

TEST_F(Language, GermanWindowsSayGermanChromeAndAnswersAndEnglishComesBackExactly) {
    EnterMoment("2004", "2", "29", "0945");
    const QStringList english = ChromeOf(*Form1);
    const auto englishLines = Lines();

    Forms::SpeakLanguage("de");
    EXPECT_EQ(Form1->Button1->text(), "JAHR");
    EXPECT_EQ(Form1->Button5->text(), "Mann");
    EXPECT_EQ(Form1->TimePlaceButton->text(), "Zeit und Ort…");
    EXPECT_EQ(Form1->Edit1->accessibleName(), "Jahr");
    // The moment on show, said again: the pillar lines as the German catalogue writes them.
    const std::vector<std::string> german = {"Kg-Jahr- Gallenblase,Blase", "Fa-Monat-Dünndarm,Lunge", "Ca-Tag- Magen,Lunge",
                                             "Ed-Zeit-Herz,Milz-Pankreas"};
    EXPECT_EQ(Lines(), german);
    EXPECT_TRUE(Form1->TimeLine->text().startsWith("Nach der Uhr: 09:45 (UTC")) << Form1->TimeLine->text().toStdString();

    Forms::SpeakLanguage("en");
    EXPECT_EQ(ChromeOf(*Form1), english);
    EXPECT_EQ(Lines(), englishLines);
}

TEST_F(Language, TimeAndPlaceInGermanKeepsTheChoiceAndForgetTakesItBack) {
    Forms::SpeakLanguage("de");
    QString title, modes, cancel, languageLabel;
    WhenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<Forms::TimePlaceWindow*>(modal);
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        modes = window->modeBox->itemText(0) + "|" + window->modeBox->itemText(2);
        cancel = window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        languageLabel = qobject_cast<QLabel*>(window->findChildren<QLabel*>().first())->text();
        window->languageBox->setCurrentIndex(window->languageBox->findData("fr"));
        Click(window->okButton);
    });
    Click(Form1->TimePlaceButton);
    EXPECT_EQ(title, "Zeit und Ort");
    EXPECT_EQ(modes, "die Uhr|wahre Ortszeit (Sonnenzeit)");
    EXPECT_EQ(languageLabel, "&Sprache:");
    // Qt's own buttons speak the language too.
    EXPECT_EQ(cancel.remove('&'), "Abbrechen");

    // Kept: read again from the settings as the next start reads them, and spoken at once.
    EXPECT_EQ(QSettings().value("language/code").toString(), "fr");
    EXPECT_EQ(Forms::LanguageInEffect(), "fr");
    EXPECT_EQ(Wording::CurrentLanguage(), "fr");
    EXPECT_EQ(Form1->Button1->text(), "ANNÉE");

    WhenModalOpens([](QWidget* modal) { Click(qobject_cast<Forms::TimePlaceWindow*>(modal)->forgetButton); });
    Click(Form1->TimePlaceButton);
    EXPECT_FALSE(QSettings().contains("language/code"));
    EXPECT_EQ(Forms::ChosenLanguage(), "");
    EXPECT_EQ(Forms::LanguageInEffect(), Forms::LanguageForUi(QLocale::system().uiLanguages(), Forms::OfferedLanguages()));
    EXPECT_EQ(Wording::CurrentLanguage(), Forms::LanguageInEffect().toStdString());
}

TEST_F(Language, ThePseudoLanguageReachesEveryTextOfTheWindows) {
    EnterMoment("2004", "2", "29", "0945");
    Form1->OpenPlan();
    Forms::PlanWindow* plan = Form1->Plan();
    plan->tabs->setCurrentIndex(Forms::PlanWindow::WheelTab);
    Forms::SpeakLanguage("qps-ploc");
    QStringList said = ChromeOf(*Form1) + ChromeOf(*plan);
    WhenModalOpens([&](QWidget* modal) {
        said += ChromeOf(*modal);
        qobject_cast<QDialog*>(modal)->reject();
    });
    Click(Form1->TimePlaceButton);
    QStringList english;
    for (const QString& one : said) {
        const QString text = one.section(": ", 1);
        // Codes and figures are no words: a point's code, a date, a count. The tab bar's scroll
        // buttons are Qt's, named by Qt's own translations; the languages are offered by their
        // own names.
        if (one.startsWith("Scroll") || one.startsWith("languageBox.item")) continue;
        if (!text.contains(QChar(0x27e6)) && text.contains(QRegularExpression("[a-z]{2}"))) english << one;
    }
    EXPECT_TRUE(english.isEmpty()) << english.join("\n").toStdString();
    plan->close();
}

// The face a text's first letter is drawn in, in a control's font, after the fallbacks.
QString FaceDrawing(const QWidget& control, const QString& text) {
    QTextLayout layout(text, control.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

TEST_F(Language, ChineseIsDrawnInTheFaceOfItsOwnScript) {
    struct Case {
        const char* code;
        const char* text;  // a character whose form differs between the Chinese and Japanese faces
    };
    for (const Case c : {Case{"zh-Hans", "骨"}, Case{"zh-Hant", "骨"}}) {
        const QStringList faces = Forms::ScriptFacesFor(c.code);
        ASSERT_EQ(faces.size(), 1) << c.code;
        if (!QFontDatabase::families().contains(faces[0])) GTEST_SKIP() << faces[0].toStdString() << " is not installed";
        Platform::AddScriptFaces(faces);
        // The designed face of the main window's buttons, and the application's of the plan's.
        EXPECT_EQ(FaceDrawing(*Form1->Button1, c.text), faces[0]) << c.code;
        EXPECT_EQ(FaceDrawing(*Form1->TimeLine, c.text), faces[0]) << c.code;
        QWidget plain;
        EXPECT_EQ(FaceDrawing(plain, c.text), faces[0]) << c.code;
    }
    Platform::AddScriptFaces({});
    EXPECT_TRUE(Forms::ScriptFacesFor("de").isEmpty());
}

}  // namespace
