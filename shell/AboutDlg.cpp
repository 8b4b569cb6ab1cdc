/*
 * Builds the fixed-size about box in its constructor, from positions given in dialog units and
 * converted with the dialog's own font. Texts may outgrow their template width, so the dialog is
 * widened once the children are in place.
 */
#include "shell/AboutDlg.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/core/ContactLines.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/TemplateText.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Quelm"));
    const DialogUnits du(font());
    setFixedSize(du.size(200, 119));

    auto* version = new QLabel(QStringLiteral("Quelm v2.1"), this);
    version->setTextFormat(Qt::PlainText);
    PlaceText(version, du, 80, 13, 39, 8);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("IDC_ABOUT_PICTURE"));
    picture->setAccessibleName(QStringLiteral("Quelm"));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(1);
    const QPixmap bitmap(QStringLiteral(":/images/about.png"));
    picture->setPixmap(bitmap);
    // Like a bitmap control, the frame takes the picture's own size.
    const QSize pictureSize = bitmap.isNull() ? du.size(75, 46)
                                              : bitmap.deviceIndependentSize().toSize() +
                                                    QSize(2, 2) * picture->frameWidth();
    picture->setGeometry(QRect(QPoint(du.x(11), du.y(33)), pictureSize));

    struct LinePlace {
        int y;
        int width;
    };
    // One entry for each contact line, in the same order, in dialog units.
    constexpr LinePlace kPlaces[kContactLineCount] = {{30, 70}, {39, 70}, {48, 96},
                                                      {57, 68}, {66, 85}, {74, 44}};
    for (int i = 0; i < kContactLineCount; ++i) {
        auto* line = new QLabel(QString::fromUtf8(kContactLines[i]), this);
        line->setTextFormat(Qt::PlainText);
        PlaceText(line, du, 98, kPlaces[i].y, kPlaces[i].width, 8);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    du.place(ok, 74, 91, 50, 14);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &CAboutDlg::accept);
    // Must stay last, since it measures the children. The button is centred again only when the
    // width has changed.
    if (WidenToFit(this, du.x(4)) > 0) ok->move((width() - ok->width()) / 2, ok->y());
}
