#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/qt/Translations.h"

// One text a person sees (or hears from a screen reader), with where it was found.
struct ShownText {
    QString where;
    QString text;
};

// Every text of a window and of the widgets and actions in it, in creation order, so that
// two languages' harvests of the same window line up entry by entry.
inline std::vector<ShownText> WindowTexts(const QWidget& window) {
    std::vector<ShownText> texts;
    auto add = [&texts](const QObject* object, const char* what, const QString& text) {
        texts.push_back({object->objectName() + u'.' + QLatin1String(what), text});
    };
    add(&window, "title", window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        add(widget, "accessibleName", widget->accessibleName());
        add(widget, "toolTip", widget->toolTip());
        if (auto* label = qobject_cast<const QLabel*>(widget)) add(label, "text", label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(button, "text", button->text());
        if (auto* box = qobject_cast<const QGroupBox*>(widget)) add(box, "title", box->title());
        if (auto* dock = qobject_cast<const QDockWidget*>(widget))
            add(dock, "title", dock->windowTitle());
        if (auto* menu = qobject_cast<const QMenu*>(widget)) add(menu, "title", menu->title());
        if (auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                add(tree, "heading", tree->headerItem()->text(column));
            for (int row = 0; row < tree->topLevelItemCount(); ++row)
                add(tree, "rowToolTip", tree->topLevelItem(row)->toolTip(0));
        }
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        add(action, "text", action->text());
        add(action, "statusTip", action->statusTip());
        add(action, "toolTip", action->toolTip());
    }
    return texts;
}

// Makes the same texts twice, in English and in German, and returns the German ones that
// came out exactly as the English: those nobody translated. `allowed` are the texts that
// read the same in both (names, units, figures).
inline QStringList UntranslatedTexts(const std::function<std::vector<ShownText>()>& make,
                                     const QStringList& allowed) {
    InstallTranslations(QStringLiteral("en"));
    const std::vector<ShownText> english = make();
    InstallTranslations(QStringLiteral("de"));
    const std::vector<ShownText> german = make();
    InstallTranslations(QStringLiteral("en"));
    QStringList same;
    if (english.size() != german.size()) {
        same << QStringLiteral("the German window has %1 texts, the English %2")
                    .arg(german.size())
                    .arg(english.size());
        return same;
    }
    for (std::size_t i = 0; i < english.size(); ++i) {
        const QString& text = english[i].text;
        // Figures, sizes and units read the same in any language: only other words count.
        QString words = text;
        words.remove(QRegularExpression(QStringLiteral("\\b(DN|Kv|Cv)\\b|m³/h")));
        if (!words.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) continue;
        if (german[i].text == text && !allowed.contains(text))
            same << english[i].where + QStringLiteral(": ") + text;
    }
    return same;
}
