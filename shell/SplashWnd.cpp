#include "shell/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

CSplashWnd* CSplashWnd::s_pSplash = nullptr;
bool CSplashWnd::s_bSplashEnabled = false;

CSplashWnd::CSplashWnd(const QPixmap& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_bmpSplash(picture),
      m_timer(this) {
    setObjectName(QStringLiteral("SplashWnd"));
    setAccessibleName(QStringLiteral("Quelm Valves"));
    setAccessibleDescription(QStringLiteral("Start-up picture; press any key to close it"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(m_bmpSplash.deviceIndependentSize().toSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer.setSingleShot(true);
    m_timer.setInterval(kTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWnd::OnTimer);
}

CSplashWnd::~CSplashWnd() {
    if (s_pSplash == this) s_pSplash = nullptr;
}

void CSplashWnd::EnableSplash(bool enable) {
    s_bSplashEnabled = enable;
}

void CSplashWnd::ShowSplash(QWidget* parent) {
    if (!s_bSplashEnabled || s_pSplash) return;
    const QPixmap picture(QStringLiteral(":/images/splash.png"));
    if (picture.isNull()) return;
    s_pSplash = new CSplashWnd(picture, parent);
    qApp->installEventFilter(s_pSplash);
    s_pSplash->m_timer.start();
    s_pSplash->show();
    s_pSplash->repaint();
}

bool CSplashWnd::FilterAppMessage(QEvent* event) {
    if (!s_pSplash) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claim the key so that no shortcut runs; its key press then closes the splash.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            s_pSplash->HideSplash();
            return true;
        default:
            return false;
    }
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event) {
    return FilterAppMessage(event);
}

void CSplashWnd::HideSplash() {
    if (s_pSplash == this) s_pSplash = nullptr;
    qApp->removeEventFilter(this);
    m_timer.stop();
    QWidget* owner = parentWidget();
    hide();
    // Input may still be on its way to this window: delete it once that is over.
    deleteLater();
    if (owner) owner->repaint();
}

void CSplashWnd::OnTimer() {
    HideSplash();
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bmpSplash);
}
