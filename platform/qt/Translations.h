#pragma once

#include <QString>
#include <functional>

// The program speaks English (its own texts) and German. Which one a run uses is decided once
// at start: the user's choice in the settings, else the desktop's language; anything but
// German is English.

// The user's choice ("Settings", "Language"): "en" or "de", empty to follow the desktop.
QString ChosenLanguage();
// Keeps a choice for the next start; an empty code removes it.
void SetChosenLanguage(const QString& code);

// The desktop's language as gettext finds it: LANGUAGE's first English or German entry (unless
// the messages locale is C or POSIX), else LC_ALL, LC_MESSAGES, LANG in that order. "de" or
// "en". `environment` gives a variable's value, empty when unset.
QString DesktopLanguage(const std::function<QString(const char*)>& environment);
// The same from the process environment.
QString DesktopLanguage();

// Loads the program's and Qt's own translations for `language` into the application ("en"
// loads none), ours from `folder` (by default the shipped translations folder). Returns the
// language now in force: "en" where German cannot be loaded.
QString InstallTranslations(const QString& language, const QString& folder = QString());
// What the user is told, once, when German was asked for and could not be loaded (its file
// missing or damaged): "The German texts could not be loaded; showing English."; empty
// when the language asked for is the one in force.
QString TranslationFallbackNotice(const QString& asked, const QString& inForce);
// The language in force: "en" until InstallTranslations brings another.
QString CurrentLanguage();
// Whether entry fields take a decimal comma as well as a point (in German).
bool DecimalCommaAccepted();

class CDocument;
// Whether a document still has the title it was born with ("Untitled", no file).
bool IsUntitled(const CDocument& document);
// That title as the run's language writes it.
QString UntitledTitle();
