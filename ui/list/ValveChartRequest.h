#pragma once

#include <QString>

#include "engine/CharacteristicChart.h"

class CValveRecord;

// What the characteristic chart shows for one listed valve: its size, Kv and opening on the
// family of curves (exactly as sized, when the record keeps its duty), and the caption above
// the chart naming the valve. A record without a size or Kv gives the curves alone.
ChartRequest ListedValveChartRequest(const CValveRecord& record, QString& caption);
