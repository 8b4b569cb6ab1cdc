// The circuits window with 1 000 circuits on screen: typing a new flow into one cell (the
// model's change, its undo step and the view's redraw of that row) and balancing the whole
// table from the Balance button. Pending layout and painting run inside the timed part, as
// the user waits for them too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <string>

#include "bench/support/QtBenchmarkMain.h"
#include "ui/balancing/CircuitTableModel.h"
#include "ui/balancing/CircuitsWindow.h"

namespace {

CircuitList ThousandCircuits() {
    CircuitList list;
    for (int i = 0; i < 1000; ++i) {
        Circuit c;
        c.name = "Circuit " + std::to_string(i + 1);
        c.flow = 0.1 + 0.001 * (i % 300);
        c.pressureDrop = 0.05 + 0.0005 * (i % 200);
        list.circuits.push_back(c);
    }
    return list;
}

void BM_EditOneCellOfThousandRows(benchmark::State& state) {
    CCircuitsWindow window(ThousandCircuits(), {});
    window.resize(1400, 800);
    window.show();
    window.OnBalance();
    QCoreApplication::processEvents();
    CCircuitTableModel& model = window.Model();
    int n = 0;
    for (auto _ : state) {
        const QModelIndex cell = model.index(n % 30, CCircuitTableModel::ColFlow);
        model.setData(cell, QString::number(0.2 + 0.001 * (n % 7)), Qt::EditRole);
        QCoreApplication::processEvents();
        ++n;
    }
}
BENCHMARK(BM_EditOneCellOfThousandRows)->Unit(benchmark::kMillisecond);

void BM_BalanceThousandRowsInTheWindow(benchmark::State& state) {
    CCircuitsWindow window(ThousandCircuits(), {});
    window.resize(1400, 800);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.OnBalance();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BalanceThousandRowsInTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks(argc, argv);
}
