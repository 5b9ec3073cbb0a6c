#pragma once
// The language the desktop speaks: the one chosen in "Time and place", kept with the other
// choices, or else the system's display language where Zentavo speaks it, English otherwise. The
// calculation's words come from the Wording catalogues; the windows' own (labels, buttons, menus)
// from Qt's translation files built from Forms/translations, and Qt's standard buttons from Qt's
// own. A change reaches every open window at once: each retranslates on QEvent::LanguageChange.

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

namespace Forms {

// The codes Zentavo offers to choose (Wording::Languages(), English first, the pseudo-language
// left out).
QStringList OfferedLanguages();
// Every code SpeakLanguage takes: those offered and the pseudo-language.
QStringList SpeakableLanguages();

// The code among `offered` that the first of `uiLanguages` (BCP 47 tags, as
// QLocale::uiLanguages() lists them, most preferred first) Zentavo speaks stands for: zh-TW is
// zh-Hant, de-CH de, plain pt pt-BR. "en" where none is offered.
QString LanguageForUi(const QStringList& uiLanguages, const QStringList& offered);

// The code chosen and kept, or empty for the system's language.
QString ChosenLanguage();
// Keeps `code` (empty: the system's language again) and speaks it at once.
void ChooseLanguage(const QString& code);
// The language spoken now: the one kept, else the system's.
QString LanguageInEffect();

// The faces that write a language's script in its own glyph forms, after the designed faces:
// Noto Sans CJK SC for zh-Hans (Microsoft YaHei UI on Windows); none for a Latin script.
QStringList ScriptFacesFor(const QString& code);

// Speaks the language in effect: the catalogue, the windows' translations, Qt's own and the faces
// that write the language's script. Every open window retranslates.
void SpeakChosenLanguage();
// Speaks `code` (one of Wording::Languages(), the pseudo-language included) without keeping it.
void SpeakLanguage(const QString& code);

}  // namespace Forms
