#pragma once

#include <QDockWidget>
#include <QImage>
#include <QString>
#include <QWidget>

#include "engine/CharacteristicChart.h"

// The main window's "Characteristic" panel: the family of valve characteristics with whatever
// duty it is handed (the valve selected in the list, or, while a sizing dialog is open, the
// duty being calculated and the result row selected there), or a one-line hint.
class CCharacteristicPanel : public QWidget {
    Q_OBJECT
public:
    explicit CCharacteristicPanel(QWidget* parent = nullptr);
    ~CCharacteristicPanel() override;

    const CharacteristicChart& Chart() const { return m_chart; }
    // The line above the chart: the hint, the valve or the duty.
    const QString& Caption() const { return m_strCaption; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // The chart of a request with its caption; an empty caption words the run itself.
    void ShowRequest(const ChartRequest& request, const QString& caption);
    // The curves alone, with the hint to select a valve.
    void ShowHint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CharacteristicChart m_chart;
    QString m_strCaption;
    // The chart as last drawn: a repaint that changes nothing (an exposed window, a moved
    // dialog) copies it instead of drawing every curve again.
    QImage m_picture;
    bool m_bPictureStale = true;
};

// The dock that holds the panel. The View menu shows and hides it with its toggleViewAction();
// the main window keeps its place, size and floating state with its own.
class CCharacteristicDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CCharacteristicDock(QWidget* parent = nullptr);
    CCharacteristicPanel* Panel() const { return m_pPanel; }

private:
    CCharacteristicPanel* m_pPanel;
};
