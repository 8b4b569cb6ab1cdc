#include <gtest/gtest.h>

#include <QString>

#include "document/ValveRecord.h"
#include "ui/list/ValveChartRequest.h"

namespace {

// A listed valve sized here is drawn from the numbers it kept; one read from a file or pasted,
// from its texts, and one whose texts name no size and Kv gives the curves alone.
TEST(ValveChartRequest, AListedValveIsDrawnFromItsKeptDutyElseFromItsTexts) {
    CValveRecord read("65", "62%", "", "", "11.4", "", "", "", "", "");
    read.m_strItem = "Valve 1";
    CValveRecord sized = read;
    ValveDuty duty;
    duty.series = ::Control;
    duty.kv = 11.4321;
    duty.size = 65;
    duty.opening = 6.789;
    sized.m_duty = duty;
    // Texts that no longer read as figures show that the kept duty alone was used.
    sized.m_strSize = "DN sixty-five";
    sized.m_strKv = "eleven";
    CValveRecord unreadable = read;
    unreadable.m_strKv = "n/a";
    // A size written "DN 65", which the valve list file and the paste accept, is a size.
    CValveRecord named = read;
    named.m_strSize = "DN 65";

    struct Case {
        const char* name;
        const CValveRecord& valve;
        double kv;
        int size;
        bool drawn;
    };
    const Case cases[] = {
        {"kept duty", sized, 11.4321, 65, true},
        {"texts only", read, 11.4, 65, true},
        {"DN 65", named, 11.4, 65, true},
        {"no Kv", unreadable, 0.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString caption;
        const ChartRequest request = ListedValveChartRequest(c.valve, caption);
        EXPECT_DOUBLE_EQ(request.kv, c.kv);
        EXPECT_EQ(request.chosenSize, c.size);
        EXPECT_EQ(request.series, ::Control);
        EXPECT_TRUE(caption.startsWith(QStringLiteral("Valve 1: "))) << caption.toStdString();
        EXPECT_EQ(caption.contains(QStringLiteral("no size and Kv to show")), !c.drawn)
            << caption.toStdString();
    }
    QString caption;
    EXPECT_DOUBLE_EQ(ListedValveChartRequest(sized, caption).chosenSetting, 6.789);
}

}  // namespace
