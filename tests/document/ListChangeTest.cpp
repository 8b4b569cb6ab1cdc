/*
 * Exercises the document calls that change its valve list: insert, remove, replace, set and
 * restore. The fixture loads three valves into a document with a counting view attached, and the
 * tests then compare the list, the number of view updates and the modified flag. An accepted
 * change must refresh the view once and leave the flag alone; a refused one must leave all three
 * as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/Quelm2Doc.h"
#include "tests/document/ValveTestData.h"

namespace {

using Valves = std::vector<CValveRecord>;

// A list loaded with irregular names, so that renumbering shows.
class ListChange : public ::testing::Test {
protected:
    void SetUp() override {
        doc.AddView(&view);
        doc.OnNewDocument();
        LoadBytes(doc, FileOf({FullValve("Valve 7", "a"), KvValve("Valve 9"),
                               FullValve("Valve 3", "c")}));
        doc.SetModifiedFlag(false);
    }
    CQuelm2Doc doc;
    CountingView view;
};

TEST_F(ListChange, EachChangeRefreshesOnceAndLeavesTheModifiedFlagToTheHistory) {
    struct Case {
        const char* name;
        std::function<bool(CQuelm2Doc&)> change;
        Valves after;
    };
    const Case cases[] = {
        {"insert in the middle",
         [](CQuelm2Doc& d) {
             // Names follow the position after the insert, so "x" and "y" are lost: 3 valves and 2
             // new ones become Valve 1 to Valve 5.
             return d.InsertValves(1, {KvValve("x"), FullValve("y", "new")});
         },
         {FullValve("Valve 1", "a"), KvValve("Valve 2"), FullValve("Valve 3", "new"),
          KvValve("Valve 4"), FullValve("Valve 5", "c")}},
        {"insert at the end",
         [](CQuelm2Doc& d) { return d.InsertValves(3, {KvValve("")}); },
         {FullValve("Valve 1", "a"), KvValve("Valve 2"), FullValve("Valve 3", "c"),
          KvValve("Valve 4")}},
        {"remove several, any order",
         [](CQuelm2Doc& d) {
             // Both indices refer to the list before the removal, so {2, 0} leaves the old middle
             // valve, which is renumbered Valve 1.
             return d.RemoveValves({2, 0});
         },
         {KvValve("Valve 1")}},
        {"replace keeps name and the user's note",
         [](CQuelm2Doc& d) { return d.ReplaceValve(0, KvValve("other")); },
         {[] {
              CValveRecord r = KvValve("Valve 7");
              r.m_strNotes = "a";
              return r;
          }(),
          KvValve("Valve 9"), FullValve("Valve 3", "c")}},
        {"set takes the record whole",
         [](CQuelm2Doc& d) { return d.SetValve(1, FullValve("x", "y")); },
         {FullValve("Valve 7", "a"), FullValve("x", "y"), FullValve("Valve 3", "c")}},
        {"restore takes names as given",
         [](CQuelm2Doc& d) {
             return d.RestoreValves({KvValve("Valve 5"), KvValve("")});
         },
         {KvValve("Valve 5"), KvValve("")}},
        {"restore to empty", [](CQuelm2Doc& d) { return d.RestoreValves({}); }, {}},
    };
    for (const Case& c : cases) {
        // GoogleTest runs SetUp once per test, not per case, so it is called again by hand to give
        // each case the freshly loaded list. The count is zeroed after it, so that only the change
        // under test is counted.
        SetUp();
        view.updates = 0;
        EXPECT_TRUE(c.change(doc)) << c.name;
        EXPECT_EQ(ValvesOf(doc), c.after) << c.name;
        EXPECT_EQ(view.updates, 1) << c.name;
        EXPECT_FALSE(doc.IsModified()) << c.name << ": the undo history alone sets it";
        for (int i = doc.m_nValves; i < MAX_VALVES; ++i)
            ASSERT_EQ(doc.m_pValves[i], nullptr) << c.name << ": slot " << i;
    }
}

TEST_F(ListChange, ArgumentsThatDoNotFitChangeNothing) {
    const Valves before = ValvesOf(doc);
    view.updates = 0;
    EXPECT_FALSE(doc.InsertValves(4, {KvValve("")}));
    EXPECT_FALSE(doc.InsertValves(-1, {KvValve("")}));
    // Three valves and MAX_VALVES - 2 more are one over the limit; the insert is refused whole,
    // not filled up to the last slot.
    EXPECT_FALSE(doc.InsertValves(3, Valves(MAX_VALVES - 2, KvValve(""))));
    EXPECT_FALSE(doc.RemoveValves({}));
    EXPECT_FALSE(doc.RemoveValves({1, 1}));
    EXPECT_FALSE(doc.RemoveValves({3}));
    EXPECT_FALSE(doc.ReplaceValve(3, KvValve("")));
    EXPECT_FALSE(doc.SetValve(-1, KvValve("")));
    EXPECT_FALSE(doc.RestoreValves(Valves(MAX_VALVES + 1, KvValve(""))));
    EXPECT_EQ(ValvesOf(doc), before);
    EXPECT_EQ(view.updates, 0);
    EXPECT_FALSE(doc.IsModified());

    // Exactly full is still fine.
    EXPECT_TRUE(doc.InsertValves(3, Valves(MAX_VALVES - 3, KvValve(""))));
    EXPECT_EQ(doc.m_pValves[MAX_VALVES - 1]->m_strItem, "Valve 1024");
}

}  // namespace
