/*
 * Keeps a built characteristic chart and its caption, and paints them through a cached image.
 * ShowRequest replaces both and marks the image stale; painting happens later, when Qt delivers
 * the paint event that update() asks for. paintEvent redraws the image only when it is stale or
 * its pixel size or ratio has changed, then copies it to the widget. The dock only wraps one such
 * panel.
 */
#include "ui/chart/CharacteristicPanel.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>

#include "ui/chart/ChartDrawing.h"
#include "ui/chart/PainterChartCanvas.h"

CCharacteristicPanel::CCharacteristicPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CharacteristicPanel"));
    setAccessibleName(tr("Characteristic"));
    // Qt then skips erasing the background, which holds only while paintEvent covers the whole
    // widget; the chart's white fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ShowHint();
}

CCharacteristicPanel::~CCharacteristicPanel() = default;

QSize CCharacteristicPanel::sizeHint() const {
    return QSize(460, 380);
}

QSize CCharacteristicPanel::minimumSizeHint() const {
    return QSize(260, 220);
}

void CCharacteristicPanel::ShowHint() {
    ShowRequest(ChartRequest(), tr("Select a valve in the list to see it on its curve."));
}

void CCharacteristicPanel::ShowRequest(const ChartRequest& request, const QString& caption) {
    // The chart is built first because RunCaption reads its results when no caption is given.
    BuildCharacteristicChart(request, m_chart);
    m_strCaption = caption.isEmpty() ? RunCaption(m_chart, m_chart.series) : caption;
    setAccessibleDescription(m_strCaption);
    m_bPictureStale = true;
    update();
}

void CCharacteristicPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn for the pixels of the device painted on: a high-density screen, or an image.
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    const qreal ratio = device ? device->devicePixelRatioF() : devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        // At a ratio of 1.5 a 460 by 380 widget gets 690 by 570 pixels. Setting the ratio on the
        // image lets the drawing stay in widget coordinates.
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_bPictureStale = true;
    }
    if (m_bPictureStale) {
        QPainter picture(&m_picture);
        PainterChartCanvas canvas(picture);
        DrawCharacteristicChart(canvas, m_chart, QRectF(rect()), m_strCaption);
        m_bPictureStale = false;
    }
    painter.drawImage(QPoint(0, 0), m_picture);
}

void CCharacteristicPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange)
        m_bPictureStale = true;
    QWidget::changeEvent(event);
}

CCharacteristicDock::CCharacteristicDock(QWidget* parent)
    : QDockWidget(tr("Characteristic"), parent), m_pPanel(new CCharacteristicPanel(this)) {
    // QMainWindow saves and restores docks by object name, so changing this one loses a stored
    // layout.
    setObjectName(QStringLiteral("CharacteristicDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWidget(m_pPanel);
}
