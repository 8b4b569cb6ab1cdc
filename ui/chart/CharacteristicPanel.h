#pragma once

#include <QDockWidget>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "engine/CharacteristicChart.h"

class CAddValveDlg;
class CValveRecord;
class CValveView;

// The main window's "Characteristic" panel: the family of valve characteristics with the
// valve selected in the list, or, while a sizing dialog is open, the duty being calculated
// and the result row selected there.
class CCharacteristicPanel : public QWidget {
    Q_OBJECT
public:
    explicit CCharacteristicPanel(QWidget* parent = nullptr);
    ~CCharacteristicPanel() override;

    // Shows the valve selected in the view from now on, and follows every sizing dialog the
    // view opens while it is open.
    void FollowValveList(CValveView* view);

    // A listed valve from its record texts (size, Kv, opening); null: the curves alone and a
    // one-line hint.
    void ShowValve(const CValveRecord* record);
    // A sizing dialog's calculation and selected row, until the dialog closes or goes.
    void FollowDialog(CAddValveDlg* dialog);

    const CharacteristicChart& Chart() const { return m_chart; }
    // The line above the chart: the hint, the valve or the duty.
    const QString& Caption() const { return m_strCaption; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowListSelection();
    void ShowDialogRun();
    void ReleaseDialog();
    void SetChart(const ChartRequest& request, const QString& caption);

    CharacteristicChart m_chart;
    QString m_strCaption;
    // The chart as last drawn: a repaint that changes nothing (an exposed window, a moved
    // dialog) copies it instead of drawing every curve again.
    QImage m_picture;
    bool m_bPictureStale = true;
    CValveView* m_pView = nullptr;
    QPointer<CAddValveDlg> m_pDialog;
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
