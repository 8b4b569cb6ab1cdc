#include "shell/SplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QWindow>
#include <climits>
#include <cstdint>

#include "platform/qt/Translations.h"

CSplashWnd* CSplashWnd::s_pSplash = nullptr;
bool CSplashWnd::s_bSplashEnabled = false;

namespace {

std::uint32_t LittleEndian(const uchar* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// The picture is a 24-bit bitmap kept uncompressed in the program, stored as it is shown: its
// rows are read where they lie in the program's memory and brought into the screen's own format
// in one pass of Qt's converter (which also puts blue, green, red in their places), with no
// decoding or scaling; bottom-up rows are then turned the right way round in place. Anything
// else there is read as an image file.
QImage ReadPicture(const QString& path) {
    const QResource resource(path);
    const uchar* file = resource.data();
    const qint64 size = resource.size();
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        size > 54 && file[0] == 'B' && file[1] == 'M' && LittleEndian(file + 14, 4) >= 40 &&
        LittleEndian(file + 26, 2) == 1 && LittleEndian(file + 28, 2) == 24 &&
        LittleEndian(file + 30, 4) == 0) {
        const qint64 offset = LittleEndian(file + 10, 4);
        const auto width = static_cast<std::int32_t>(LittleEndian(file + 18, 4));
        const auto height = static_cast<std::int32_t>(LittleEndian(file + 22, 4));
        const qint64 rows = height < 0 ? -qint64(height) : height;
        const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
        if (width > 0 && rows > 0 && rows <= INT_MAX && stride <= INT_MAX &&
            offset + stride * rows <= size) {
            const QImage stored(file + offset, width, int(rows), int(stride),
                                QImage::Format_BGR888);
            QImage picture = stored.convertToFormat(QImage::Format_RGB32);
            if (height > 0) picture.mirror();
            return picture;
        }
    }
    return QImage(path);
}

}  // namespace

CSplashWnd::CSplashWnd(const QPixmap& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_bmpSplash(picture),
      m_timer(this) {
    setObjectName(QStringLiteral("SplashWnd"));
    // The keyboard stays with the main window (whose first key press closes the picture).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleName(QStringLiteral("Quelm Valves"));
    setAccessibleDescription(tr("Start-up picture; press any key to close it"));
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

QString CSplashWnd::PicturePath() {
    return CurrentLanguage() == QLatin1String("de") ? QStringLiteral(":/images/splash_de.bmp")
                                                    : QStringLiteral(":/images/splash.bmp");
}

void CSplashWnd::EnableSplash(bool enable) {
    s_bSplashEnabled = enable;
}

void CSplashWnd::ShowSplash(QWidget* parent) {
    if (!s_bSplashEnabled || s_pSplash) return;
    const QPixmap picture = QPixmap::fromImage(ReadPicture(PicturePath()));
    if (picture.isNull()) return;
    // A window manager keeps the picture above its owner only as the owner's transient, and
    // only when the owner is already on the screen as the picture comes: the owner's window is
    // made now, and a picture whose owner is still hidden shows right after the owner does.
    if (parent) parent->window()->winId();
    s_pSplash = new CSplashWnd(picture, parent);
    qApp->installEventFilter(s_pSplash);
    s_pSplash->m_timer.start();
    if (!parent || parent->window()->isVisible()) s_pSplash->ShowPicture();
}

void CSplashWnd::ShowPicture() {
    show();
    repaint();
}

namespace {

// True when the input goes to a modal window that opened while the splash showed, such as a
// start-up message: the user is answering it, not dismissing the picture.
bool AimsAtModalWindow(QObject* receiver, const QWidget* splash) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!receiver || !modal || modal == splash) return false;
    if (const auto* widget = qobject_cast<const QWidget*>(receiver))
        return widget->window() == modal;
    if (const auto* window = qobject_cast<const QWindow*>(receiver))
        return window == modal->windowHandle();
    return false;
}

}  // namespace

bool CSplashWnd::FilterAppMessage(QEvent* event, QObject* receiver) {
    if (!s_pSplash) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (AimsAtModalWindow(receiver, s_pSplash)) return false;
            // Claim the key so that no shortcut runs; its key press then closes the splash.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress: {
            const bool passOn = AimsAtModalWindow(receiver, s_pSplash);
            s_pSplash->HideSplash();
            return !passOn;
        }
        default:
            return false;
    }
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && parentWidget() && watched == parentWidget()->window() &&
        isHidden()) {
        // Once the owner's own showing has reached the window manager.
        QTimer::singleShot(0, this, [this] {
            if (s_pSplash == this) ShowPicture();
        });
    }
    return FilterAppMessage(event, watched);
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
