#pragma once

#include <QGuiApplication>
#include <memory>

// What the commands that paint (report, chart) need of Qt: a GUI application for fonts and
// painting, always offscreen (whatever QT_QPA_PLATFORM says), so that they run without a display;
// and Qt's own notices (such as a missing runtime folder on a headless machine) kept off
// stderr, where only their serious errors are shown, prefixed with the command's name.
class OffscreenGui {
public:
    explicit OffscreenGui(const char* command);
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

private:
    QtMessageHandler m_previousHandler;
    std::unique_ptr<QGuiApplication> m_application;  // none when one already runs
};
