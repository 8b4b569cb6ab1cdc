#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <map>

#include "document/Quelm2Doc.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Translations.h"
#include "shell/SplashWnd.h"
#include "ui/sizing/AddValveDlg.h"
#include "ui/sizing/ResultListRow.h"

namespace {

TEST(DesktopLanguage, FollowsTheEnvironmentAsGettextDoes) {
    const struct {
        const char* language;  // LANGUAGE
        const char* all;       // LC_ALL
        const char* messages;  // LC_MESSAGES
        const char* lang;      // LANG
        const char* expected;
    } cases[] = {
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "de_AT@euro", "de"},
        {"", "", "", "en_GB.UTF-8", "en"},
        {"", "", "", "fr_FR.UTF-8", "en"},             // any other language is English
        {"", "", "", "", "en"},                        // nothing set: the C locale
        {"", "C.UTF-8", "", "de_DE.UTF-8", "en"},      // LC_ALL wins over LANG
        {"", "", "de_CH.UTF-8", "en_US.UTF-8", "de"},  // LC_MESSAGES over LANG
        {"", "en_US.UTF-8", "de_DE.UTF-8", "", "en"},  // LC_ALL over LC_MESSAGES
        {"de:en", "", "", "en_US.UTF-8", "de"},        // LANGUAGE first ...
        {"fr:de_AT", "", "", "en_US.UTF-8", "de"},     // ... its first language we speak
        {"en_GB:de", "", "", "de_DE.UTF-8", "en"},
        {"de", "", "", "C", "en"},  // ... and not at all in the C locale
        {"de", "POSIX", "", "", "en"},
        {"it", "", "", "de_DE.UTF-8", "de"},
    };
    for (const auto& c : cases) {
        const std::map<std::string, QString> environment = {
            {"LANGUAGE", QLatin1String(c.language)},
            {"LC_ALL", QLatin1String(c.all)},
            {"LC_MESSAGES", QLatin1String(c.messages)},
            {"LANG", QLatin1String(c.lang)}};
        const QString found =
            DesktopLanguage([&environment](const char* name) { return environment.at(name); });
        EXPECT_EQ(found, QLatin1String(c.expected))
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages
            << " LANG=" << c.lang;
    }
}

TEST(ChosenLanguage, IsKeptInTheSettingsAndEmptyFollowsTheDesktop) {
    SetChosenLanguage(QStringLiteral("de"));
    EXPECT_EQ(QSettings().value(QStringLiteral("Settings/Language")).toString(), "de");
    EXPECT_EQ(ChosenLanguage(), "de");
    SetChosenLanguage(QString());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Settings/Language")));
    EXPECT_EQ(ChosenLanguage(), QString());
    // A value written by hand that names no language we speak follows the desktop.
    QSettings().setValue(QStringLiteral("Settings/Language"), QStringLiteral("fr"));
    EXPECT_EQ(ChosenLanguage(), QString());
    SetChosenLanguage(QString());
}

// German that cannot be loaded (its file damaged or missing) falls back to English, and the
// user is told so in English; German that loads, or English, needs no word.
TEST(Translations, GermanThatCannotBeLoadedFallsBackToEnglishAndSaysSo) {
    QTemporaryDir damaged;
    QFile file(damaged.filePath(QStringLiteral("quelm_de.qm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a translation file, cut short");
    file.close();
    QTemporaryDir empty;
    const QString notice = QStringLiteral("The German texts could not be loaded; showing English.");
    const struct {
        const char* asked;
        QString folder;
        const char* inForce;
        QString notice;
    } cases[] = {
        {"de", damaged.path(), "en", notice},
        {"de", empty.path(), "en", notice},
        {"de", QString(), "de", QString()},
        {"en", QString(), "en", QString()},
    };
    for (const auto& c : cases) {
        const QString inForce = InstallTranslations(QLatin1String(c.asked), c.folder);
        EXPECT_EQ(inForce, QLatin1String(c.inForce)) << c.asked << " " << c.folder.toStdString();
        EXPECT_EQ(TranslationFallbackNotice(QLatin1String(c.asked), inForce), c.notice);
    }
    InstallTranslations(QStringLiteral("en"));
}

// Sizes one duty typed as `flow` (m3/h) and `drop` (kPa) in a language; the first row's record,
// or an empty one with the message shown.
struct Typed {
    CValveRecord record;
    QStringList messages;
};

std::string Describe(const QWidget* control) {
    QString text = control->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
    return text.toStdString();
}

Typed SizeTyped(const char* language, const char* drop, const char* flow) {
    InstallTranslations(QLatin1String(language));
    Typed typed;
    const MessageHandler previous = SetMessageHandler([&typed](const MessageRequest& request) {
        typed.messages << request.text;
        return static_cast<int>(IDOK);
    });
    {
        CQuelm2Doc document;
        CAddValveDlg dialog(&document);
        dialog.findChild<QLineEdit*>(QStringLiteral("pressureDropEdit"))
            ->setText(QLatin1String(drop));
        dialog.findChild<QLineEdit*>(QStringLiteral("flowEdit"))->setText(QLatin1String(flow));
        dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
        const QTreeWidget* list = dialog.findChild<QTreeWidget*>(QStringLiteral("resultList"));
        if (list->topLevelItemCount() > 0) typed.record = *ResultRowRecord(list->topLevelItem(0));
    }
    SetMessageHandler(previous);
    InstallTranslations(QStringLiteral("en"));
    return typed;
}

TEST(DecimalComma, GermanFieldsTakeACommaAndTheRecordKeepsThePoint) {
    const Typed english = SizeTyped("en", "12.5", "1.5");
    ASSERT_TRUE(english.messages.isEmpty()) << english.messages.join(u' ').toStdString();
    ASSERT_EQ(english.record.m_strPressureDrop, "12.5 kPa");

    const struct {
        const char* language;
        const char* drop;
        const char* flow;
        bool accepted;
    } cases[] = {
        {"de", "12,5", "1,5", true},
        {"de", "12.5", "1.5", true},  // the point still works in German
        {"de", "12,5", "1,5,0", false},
        {"de", "1.012,5", "1,5", false},  // no thousands separators
        {"en", "12,5", "1.5", false},     // English keeps its one rule
        // A point before exactly three digits is a thousands point to a German reader.
        {"de", "15.000", "1,5", false},
        {"de", "12,5", "1.500", false},
        {"de", "1.000.000", "1,5", false},
        {"de", "12.500e0", "1,5", true},  // an exponent is no way to write thousands
        {"de", "012.500", "1,5", true},   // a leading zero groups nothing
        {"en", "12.500", "1.500", true},
    };
    for (const auto& c : cases) {
        const Typed typed = SizeTyped(c.language, c.drop, c.flow);
        SCOPED_TRACE(std::string(c.language) + " " + c.drop + " " + c.flow);
        if (c.accepted) {
            EXPECT_TRUE(typed.messages.isEmpty());
            // The same record, byte for byte, as the English entry with points.
            EXPECT_EQ(typed.record, english.record);
        } else {
            EXPECT_EQ(typed.messages.size(), 1);
        }
    }
}

// The refusal says how to type what was meant, in German.
TEST(DecimalComma, AThousandsPointIsRefusedWithBothWaysToTypeIt) {
    const struct {
        const char* drop;
        const char* shown;
    } cases[] = {
        {"15.000",
         "„15.000“ ist mehrdeutig. Bitte „15000“ (ohne Tausenderpunkt) oder „15,0“ "
         "(mit Dezimalkomma) eingeben."},
        {" 1.250 ",
         "„1.250“ ist mehrdeutig. Bitte „1250“ (ohne Tausenderpunkt) oder „1,25“ "
         "(mit Dezimalkomma) eingeben."},
        {"1.000.000",
         "„1.000.000“ wird als Tausender gelesen. Bitte ohne Punkte eingeben: "
         "„1000000“."},
    };
    for (const auto& c : cases) {
        const Typed typed = SizeTyped("de", c.drop, "1,5");
        ASSERT_EQ(typed.messages.size(), 1) << c.drop;
        EXPECT_EQ(typed.messages.front().toStdString(), c.shown);
    }
}

// The sizing dialog in either language: no text runs into its neighbour (the German
// "Eintrittsdruck (absolut)" once ran into "Einheit"), and the closed noise-method list shows
// its whole choice ("Korrekturtabellen (VDMA 24422)" was cut short).
TEST(SizingDialogLayout, TextsHaveTheirRoomInEitherLanguage) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        InstallTranslations(QLatin1String(language));
        {
            CQuelm2Doc document;
            CAddValveDlg dialog(&document);
            QList<QWidget*> texts;
            for (QWidget* control : dialog.findChildren<QWidget*>()) {
                if (control->objectName() == QLatin1String("NoSizeNote")) continue;
                if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
                    qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control))
                    texts << control;
            }
            for (int i = 0; i < texts.size(); ++i) {
                for (int j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(texts[i]->geometry().intersects(texts[j]->geometry()))
                        << Describe(texts[i]) << " runs into " << Describe(texts[j]);
                }
            }
            for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
                for (int item = 0; item < list->count(); ++item) {
                    QComboBox alone;
                    alone.setFont(list->font());
                    alone.addItem(list->itemText(item));
                    EXPECT_GE(list->width(), alone.sizeHint().width())
                        << list->itemText(item).toStdString();
                }
            }
        }
        InstallTranslations(QStringLiteral("en"));
    }
}

// The German program's start-up picture carries its German subtitle: a picture of its own, of
// the described size.
TEST(GermanSplash, TheGermanProgramShowsTheGermanPicture) {
    for (const char* language : {"en", "de"}) {
        InstallTranslations(QLatin1String(language));
        const QString path = CSplashWnd::PicturePath();
        const QImage picture(path);
        InstallTranslations(QStringLiteral("en"));
        EXPECT_EQ(path, QLatin1String(language) == QLatin1String("de")
                            ? QStringLiteral(":/images/splash_de.bmp")
                            : QStringLiteral(":/images/splash.bmp"));
        EXPECT_EQ(picture.size(), QSize(716, 422)) << language;
    }
    EXPECT_NE(QImage(QStringLiteral(":/images/splash_de.bmp")),
              QImage(QStringLiteral(":/images/splash.bmp")));
}

}  // namespace
