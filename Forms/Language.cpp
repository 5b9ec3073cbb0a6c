#include "Forms/Language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Desktop.h"
#include "Wording/Languages.h"

namespace Forms {
namespace {

constexpr auto LanguageSetting = "language/code";

// The faces that write a language's script in its own glyph forms, put after the designed faces
// so that Latin text keeps the designed metrics: a Han character of a Chinese text would otherwise
// come from whichever face the system falls back to, perhaps in its Japanese form. One row a
// language; a language not listed needs no face beyond the designed ones.
struct LanguageFaces {
    std::string_view code;
    const char* free;     // Linux: the Noto faces
    const char* windows;  // the faces Windows has for its own display languages
};
constexpr LanguageFaces Faces[] = {
    {"zh-Hans", "Noto Sans CJK SC", "Microsoft YaHei UI"},
    {"zh-Hant", "Noto Sans CJK TC", "Microsoft JhengHei UI"},
    {"ja", "Noto Sans CJK JP", "Yu Gothic UI"},
    {"ko", "Noto Sans CJK KR", "Malgun Gothic"},
};

}  // namespace

QStringList ScriptFacesFor(const QString& code) {
    for (const auto& row : Faces)
        if (code == QLatin1String(row.code.data(), static_cast<qsizetype>(row.code.size())))
#ifdef _WIN32
            return {QString::fromLatin1(row.windows)};
#else
            return {QString::fromLatin1(row.free)};
#endif
    return {};
}

namespace {

// The translators in use: the windows' own words and Qt's, replaced at each change.
enum Translation { Ours, Qts };
std::unique_ptr<QTranslator>& Installed(Translation which) {
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

void Install(Translation which, std::unique_ptr<QTranslator> translator) {
    auto& installed = Installed(which);
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed = std::move(translator);
    if (installed) QCoreApplication::installTranslator(installed.get());
}

// A language's code as Qt's file names have it: zh-Hans is zh_Hans, pt-BR pt_BR.
QString FileCode(QString code) { return code.replace(u'-', u'_'); }

// Qt's own translations name a language by its language and territory: Simplified Chinese is
// zh_CN, Traditional zh_TW, Brazilian Portuguese pt_BR.
QString QtFileCode(const QString& code) {
    if (code == "zh-Hans") return "zh_CN";
    if (code == "zh-Hant") return "zh_TW";
    return FileCode(code);
}

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    return translator;
}

}  // namespace

QStringList OfferedLanguages() {
    QStringList codes;
    for (const std::string_view code : Wording::OfferedLanguages())
        codes << QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
    return codes;
}

QStringList SpeakableLanguages() {
    QStringList codes;
    for (const auto& language : Wording::Languages())
        codes << QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
    return codes;
}

QString LanguageForUi(const QStringList& uiLanguages, const QStringList& offered) {
    // The wording's one reading of a language tag, as the command line reads the system's.
    std::vector<std::string> tags;
    for (const QString& tag : uiLanguages) tags.push_back(tag.toStdString());
    std::vector<std::string> codes;
    for (const QString& code : offered) codes.push_back(code.toStdString());
    const std::vector<std::string_view> views(codes.begin(), codes.end());
    const std::string_view code = Wording::FirstLanguageOf(tags, views);
    return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

QString ChosenLanguage() {
    const QString code = QSettings().value(LanguageSetting).toString();
    return OfferedLanguages().contains(code) ? code : QString();
}

void ChooseLanguage(const QString& code) {
    {
        QSettings settings;
        if (code.isEmpty())
            settings.remove(LanguageSetting);
        else
            settings.setValue(LanguageSetting, code);
        settings.sync();
    }
    SpeakChosenLanguage();
}

QString LanguageInEffect() {
    const QString chosen = ChosenLanguage();
    return chosen.isEmpty() ? LanguageForUi(QLocale::system().uiLanguages(), OfferedLanguages()) : chosen;
}

void SpeakChosenLanguage() { SpeakLanguage(LanguageInEffect()); }

void SpeakLanguage(const QString& code) {
    if (!Wording::SetLanguage(code.toStdString())) return;
    Platform::AddScriptFaces(ScriptFacesFor(code));
    // English is the windows' own text: no translator at all, so not one word of it can change.
    const bool english = code == "en";
    Install(Ours, english ? nullptr : Loaded("zentavo_" + FileCode(code), ":/translations"));
    // Qt's standard buttons and menus: Debian's translations, or on Windows those the program carries.
    std::unique_ptr<QTranslator> qt;
    if (!english) {
        qt = Loaded("qtbase_" + QtFileCode(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (!qt) qt = Loaded("qtbase_" + QtFileCode(code), ":/translations");
    }
    Install(Qts, std::move(qt));
    // Installing or removing a translator tells every window, but a change that needs neither
    // (English for English) is told too: the windows' texts are said again in any case.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    // The application posts the change to each window: delivered now, every open window speaks
    // the new language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace Forms
