/*
 * Places labels and widens a dialog where the font needs more room than the template gave.
 */
#include "platform/qt/TemplateText.h"

#include <QLabel>

#include "platform/qt/DialogUnits.h"

void PlaceText(QLabel* label, const DialogUnits& units, int x, int y, int width, int height) {
    units.place(label, x, y, width, height);
    const int needed = label->sizeHint().width();
    if (needed > label->width()) label->resize(needed, label->height());
}

int WidenToFit(QWidget* dialog, int margin) {
    int right = 0;
    for (const QObject* child : dialog->children()) {
        // QRect::right() is the last pixel inside: x 10 and width 20 give 29, so 1 is added to get
        // the edge, 30.
        if (const auto* widget = qobject_cast<const QWidget*>(child); widget && !widget->isWindow())
            right = qMax(right, widget->geometry().right() + 1);
    }
    const int added = qMax(0, right + margin - dialog->width());
    if (added > 0) dialog->setFixedWidth(dialog->width() + added);
    return added;
}
