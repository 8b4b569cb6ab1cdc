#include "ui/chart/CharacteristicPanel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <string>

#include "document/Quelm2Doc.h"
#include "document/RecordDuty.h"
#include "document/SizedValveTexts.h"
#include "document/TextEncoding.h"
#include "engine/SettingScale.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "ui/ShownRecord.h"
#include "ui/ShownText.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/chart/PainterChartCanvas.h"
#include "ui/list/ValveView.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// Far above any catalogue DN and well inside int: a larger size text names no size.
constexpr double kLargestSizeText = 1e6;

}  // namespace

CCharacteristicPanel::CCharacteristicPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CharacteristicPanel"));
    setAccessibleName(tr("Characteristic"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    ShowValve(nullptr);
}

CCharacteristicPanel::~CCharacteristicPanel() = default;

QSize CCharacteristicPanel::sizeHint() const {
    return QSize(460, 380);
}

QSize CCharacteristicPanel::minimumSizeHint() const {
    return QSize(260, 220);
}

void CCharacteristicPanel::FollowValveList(CValveView* view) {
    m_pView = view;
    connect(view, &QTreeWidget::itemSelectionChanged, this,
            &CCharacteristicPanel::ShowListSelection);
    // The rows are rebuilt after every change of the list, which may drop the selection.
    connect(view->model(), &QAbstractItemModel::rowsRemoved, this,
            &CCharacteristicPanel::ShowListSelection);
    connect(view->model(), &QAbstractItemModel::modelReset, this,
            &CCharacteristicPanel::ShowListSelection);
    // A view being destroyed is only a QWidget by then, and the rows it deletes afterwards
    // reset its model: let go of both before that happens.
    QAbstractItemModel* model = view->model();
    connect(view, &QObject::destroyed, this, [this, model] {
        model->disconnect(this);
        m_pView = nullptr;
    });
    connect(view, &CValveView::SizingDialogOpened, this, &CCharacteristicPanel::FollowDialog);
    ShowListSelection();
}

void CCharacteristicPanel::FollowDialog(CAddValveDlg* dialog) {
    if (m_pDialog == dialog) return;
    if (m_pDialog) m_pDialog->disconnect(this);
    m_pDialog = dialog;
    connect(dialog, &CAddValveDlg::chartInputChanged, this, &CCharacteristicPanel::ShowDialogRun);
    connect(dialog, &QDialog::finished, this, &CCharacteristicPanel::ReleaseDialog);
    // On destruction the dialog is no longer a CAddValveDlg: clear the pointer untyped.
    connect(dialog, &QObject::destroyed, this, [this] {
        m_pDialog.clear();
        ShowListSelection();
    });
    ShowDialogRun();
}

void CCharacteristicPanel::ReleaseDialog() {
    if (m_pDialog) m_pDialog->disconnect(this);
    m_pDialog = nullptr;
    ShowListSelection();
}

void CCharacteristicPanel::ShowListSelection() {
    if (m_pDialog) return;  // the open dialog has the panel
    const CValveRecord* record = nullptr;
    if (m_pView) {
        const QList<QTreeWidgetItem*> selected = m_pView->selectedItems();
        const CQuelm2Doc* document = m_pView->GetDocument();
        const int row = selected.isEmpty() ? -1 : m_pView->indexOfTopLevelItem(selected.first());
        if (document && row >= 0 && row < document->m_nValves)
            record = document->m_pValves[row].get();
    }
    ShowValve(record);
}

void CCharacteristicPanel::ShowValve(const CValveRecord* record) {
    ChartRequest request;
    if (!record) {
        SetChart(request, tr("Select a valve in the list to see it on its curve."));
        return;
    }
    // The record holds texts only: its size, its Kv and its opening, which the control
    // series writes as a percentage.
    const QString name = ShownRecordField(*record, &CValveRecord::m_strItem);
    QString caption = name.isEmpty() ? QString() : name + QStringLiteral(": ");
    double size = 0.0;
    double kv = 0.0;
    std::string opening = record->m_strOpening;
    const bool percent = !opening.empty() && opening.back() == '%';
    if (percent) opening.pop_back();
    double setting = -1.0;
    if (ParseDialogNumber(opening, setting) && percent) setting = SettingForControlPercent(setting);
    request.series = percent ? Control : Balancing;
    if (!ParseDialogNumber(record->m_strSize, size) || !ParseDialogNumber(record->m_strKv, kv) ||
        !(kv > 0.0)) {
        SetChart(request, caption + tr("no size and Kv to show"));
        return;
    }
    request.kv = kv;
    request.chosenSize = size >= 1.0 && size < kLargestSizeText ? static_cast<int>(size) : 0;
    request.chosenSetting = setting;
    caption += (percent ? tr("DN %1, opening %2, Kv %3 m³/h", "control series")
                        : tr("DN %1, opening %2, Kv %3 m³/h"))
                   .arg(ShownRecordField(*record, &CValveRecord::m_strSize),
                        ShownRecordField(*record, &CValveRecord::m_strOpening),
                        ShownRecordField(*record, &CValveRecord::m_strKv));
    // A valve sized here is shown at the exact Kv and setting it was sized with.
    if (const std::optional<ValveDuty>& duty = record->m_duty) {
        request.kv = duty->kv;
        request.chosenSize = duty->size;
        request.chosenSetting = duty->opening;
    }
    request.showCv =
        record->m_duty ? UsesUsUnits(*record->m_duty) : UsesUsUnits(DutyOfRecord(*record));
    if (request.showCv) caption += tr(", Cv %1").arg(ShownNumber(CvText(CvFromKv(request.kv))));
    SetChart(request, caption);
}

void CCharacteristicPanel::ShowDialogRun() {
    if (!m_pDialog) return;
    ChartRequest request;
    request.series = m_pDialog->RunSeries();
    if (!m_pDialog->HasCalculated()) {
        SetChart(request, tr("Calculate valves to see the duty on the curves."));
        return;
    }
    const std::vector<SizingResult>& rows = m_pDialog->RunResults();
    request.kv = m_pDialog->RunInput().kv;
    request.rows = rows.data();
    request.rowCount = rows.size();
    request.noiseOption = m_pDialog->RunInput().noiseOption;
    request.showCv = m_pDialog->RunShowsCv();
    const int selected = m_pDialog->SelectedResultRow();
    if (selected >= 0 && selected < static_cast<int>(rows.size()))
        request.chosenSize = rows[selected].size;
    SetChart(request, QString());
}

void CCharacteristicPanel::SetChart(const ChartRequest& request, const QString& caption) {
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
    setObjectName(QStringLiteral("CharacteristicDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWidget(m_pPanel);
}
