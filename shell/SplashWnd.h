#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The start-up picture: a frameless window centred on the screen in front of the main window.
// It closes after ten seconds, or on the first key press or mouse button anywhere in the
// program; that key press or click does nothing else.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 10000;

    ~CSplashWnd() override;

    // The picture in the run's language: the German one carries the German subtitle.
    static QString PicturePath();
    // Whether ShowSplash may show the picture; start-up decides it from the command line.
    static void EnableSplash(bool enable);
    // Shows the splash in front of `parent` unless it is disabled or already showing.
    static void ShowSplash(QWidget* parent);
    // True when the event was input that the splash took (and closed on). Input to a modal
    // window shown over the splash (a start-up message) closes it too, but reaches that window.
    static bool FilterAppMessage(QEvent* event, QObject* receiver = nullptr);

    void HideSplash();
    // The ten-second timer's expiry.
    void OnTimer();

    static CSplashWnd* s_pSplash;
    static bool s_bSplashEnabled;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWnd(const QPixmap& picture, QWidget* parent);
    void ShowPicture();

    QPixmap m_bmpSplash;
    QTimer m_timer;
};
