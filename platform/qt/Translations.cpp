/*
 * Decides between English and German and loads the matching translators into the application. A
 * start takes ChosenLanguage, or DesktopLanguage where that is empty, and gives the result to
 * InstallTranslations, which records what it really achieved. CurrentLanguage and
 * DecimalCommaAccepted read that record, so they follow the loaded texts and not the wish.
 */
#include "platform/qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "platform/core/Document.h"
#include "platform/core/InstalledFiles.h"

namespace {

const QString kLanguageKey = QStringLiteral("Settings/Language");
const QString kGerman = QStringLiteral("de");
const QString kEnglish = QStringLiteral("en");

QString& LanguageInForce() {
    static QString language = kEnglish;
    return language;
}

// "de_AT.UTF-8@euro" -> "de".
QString LanguageCode(const QString& locale) {
    QString code = locale.trimmed();
    // Cutting at every separator leaves the bare language whichever parts are present: "de-AT" and
    // "de.UTF-8" both give "de".
    for (const QChar stop : {u'_', u'.', u'@', u'-'}) {
        const int at = code.indexOf(stop);
        if (at >= 0) code.truncate(at);
    }
    return code.toLower();
}

bool IsCLocale(const QString& locale) {
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

}  // namespace

QString ChosenLanguage() {
    const QString code = QSettings().value(kLanguageKey).toString();
    // A stored value other than the two known codes counts as no choice, so the desktop decides.
    return code == kGerman || code == kEnglish ? code : QString();
}

void SetChosenLanguage(const QString& code) {
    QSettings settings;
    if (code.isEmpty())
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey, code);
}

QString DesktopLanguage(const std::function<QString(const char*)>& environment) {
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.isEmpty()) break;
    }
    // Tested before LANGUAGE is read: LC_ALL=C with LANGUAGE=de gives English. Three unset
    // variables count as the C locale too.
    if (IsCLocale(messages)) return kEnglish;
    // Entries in other languages are passed over: LANGUAGE=fr:de with LANG=en_US.UTF-8 gives "de".
    for (const QString& entry : environment("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        const QString code = LanguageCode(entry);
        if (code == kGerman || code == kEnglish) return code;
    }
    return LanguageCode(messages) == kGerman ? kGerman : kEnglish;
}

QString DesktopLanguage() {
    return DesktopLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

QString InstallTranslations(const QString& language, const QString& folder) {
    // Static because the application keeps only a pointer to an installed translator and does not
    // own it.
    static QTranslator program;
    static QTranslator toolkit;
    // Texts made from here on are in the new language; a test switches back and forth.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);
    if (language != kGerman) return LanguageInForce() = kEnglish;
    // Ours beside the program first (the build folder), then where the package puts it.
    const QString ours =
        folder.isEmpty() ? QString::fromStdString(TranslationsDirectory()) : folder;
    // Both translators are already removed here, so a failed load leaves plain English and not a
    // mixture.
    if (!program.load(QStringLiteral("quelm_de"), ours)) return LanguageInForce() = kEnglish;
    QCoreApplication::installTranslator(&program);
    // Qt's standard dialogs and buttons; without them only those stay English.
    if (toolkit.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);
    return LanguageInForce() = kGerman;
}

QString TranslationFallbackNotice(const QString& asked, const QString& inForce) {
    if (asked != kGerman || inForce == kGerman) return QString();
    return QCoreApplication::translate("Translations",
                                       "The German texts could not be loaded; showing English.");
}

QString CurrentLanguage() {
    return LanguageInForce();
}

bool DecimalCommaAccepted() {
    return LanguageInForce() == kGerman;
}

bool IsUntitled(const CDocument& document) {
    // Compares with the untranslated title the document stores; UntitledTitle is for display only.
    return document.GetPathName().empty() && document.GetTitle() == "Untitled";
}

QString UntitledTitle() {
    return QCoreApplication::translate("Translations", "Untitled");
}
