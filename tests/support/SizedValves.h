#pragma once

#include <gtest/gtest.h>

#include "document/EnteredDuty.h"
#include "document/SizedValveTexts.h"
#include "document/ValveDuty.h"
#include "document/ValveRecord.h"
#include "engine/Sizing.h"
#include "tests/support/TestPaths.h"

// A valve sized as the sizing dialog sizes it: the entries as typed, converted to base units
// for the run, the record's texts and the kept duty from the entries.
inline CValveRecord SizedValve(EnteredDuty entered, int size) {
    SizingInput input = SizingInputOf(entered);
    EXPECT_TRUE(PrepareSizingInput(input));
    entered.kv = input.kv;
    for (const SizingResult& result : SizingResults(input, TestDataDir())) {
        if (result.size != size) continue;
        ResultRowTexts row;
        EXPECT_TRUE(BuildResultRow(result, entered, row));
        row.record.m_duty = ValveDutyOf(result, entered);
        return row.record;
    }
    ADD_FAILURE() << "DN " << size << " does not pass the duty";
    return CValveRecord();
}
