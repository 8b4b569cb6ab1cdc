#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/ProjectSchedule.h"
#include "document/Quelm2Doc.h"
#include "document/SizedValveTexts.h"
#include "document/ValveDuty.h"
#include "engine/Balancing.h"
#include "engine/FigureText.h"
#include "engine/ShownFigures.h"

namespace {

// One valve reads one setting wherever it is shown: the sizing dialog's row, the list's record,
// the circuits table (as quelm-cli balance writes it), the recommendation's judgement and the
// schedule. The rounding is printf's on the number: a tie in binary (6.25) goes to the even
// digit, a decimal that no double holds (6.35) falls the way its binary value lies.
TEST(ShownSetting, OneValveReadsOneSettingEverywhere) {
    const struct {
        const char* name;
        double opening;
        const char* row;    // the row's and the record's text, "%.2g"
        const char* table;  // the circuits table's text, "%.1f"
        double setting;
    } cases[] = {
        {"a tie goes down to the even digit", 6.25, "6.2", "6.2", 6.2},
        {"a tie goes up to the even digit", 6.75, "6.8", "6.8", 6.8},
        {"a tie below the band", 4.75, "4.8", "4.8", 4.8},
        {"just above a tie", std::nextafter(6.25, 7.0), "6.3", "6.3", 6.3},
        {"just below a tie", std::nextafter(6.75, 6.0), "6.7", "6.7", 6.7},
        {"6.35 lies below its half", 6.35, "6.3", "6.3", 6.3},
        {"6.45 lies above its half", 6.45, "6.5", "6.5", 6.5},
        {"a whole setting", 8.96, "9", "9.0", 9.0},
        {"the lowest", 1.04, "1", "1.0", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SizingResult result;
        result.size = 65;
        result.opening = c.opening;
        const EnteredDuty duty;  // the dialog's defaults: 10 kPa, 1 dm3/s, balancing series
        ResultRowTexts row;
        ASSERT_TRUE(BuildResultRow(result, duty, row));
        EXPECT_EQ(row.cells[1], c.row);

        CValveRecord record = row.record;
        record.m_duty = ValveDutyOf(result, duty);
        CQuelm2Doc doc;
        ASSERT_TRUE(doc.AddValve(record));
        EXPECT_EQ(doc.m_pValves[0]->m_strOpening, c.row);

        const double setting = HandwheelSetting(c.opening);
        EXPECT_EQ(setting, c.setting);
        EXPECT_EQ(TableText(Figure{FigureKind::Opening, setting}), c.table);
        EXPECT_EQ(ShownOpening(c.opening, Balancing), c.setting);

        const ScheduleTable schedule = ValveSchedule(doc);
        ASSERT_EQ(schedule.headings[2], "Setting");
        ASSERT_EQ(schedule.rows.size(), 1u);
        EXPECT_TRUE(schedule.rows[0][2].isNumber);
        EXPECT_EQ(schedule.rows[0][2].number, c.setting);
    }
}

}  // namespace
