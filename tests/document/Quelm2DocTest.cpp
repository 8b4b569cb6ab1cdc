/*
 * Checks the valve list a document holds through adding, removing, editing a note, loading and
 * starting anew. Beside the records, the tests watch the modified flag and the number of view
 * updates, as a change should set the flag and refresh the view once. The fixture attaches a
 * counting view before each test, and Load clears flag and counter so that a test sees only the
 * effects of its own calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/Quelm2Doc.h"
#include "tests/document/ValveTestData.h"

namespace {

using Valves = std::vector<CValveRecord>;

std::vector<std::string> ItemsOf(const CQuelm2Doc& doc) {
    std::vector<std::string> items;
    for (int i = 0; i < doc.m_nValves; ++i)
        items.push_back(doc.m_pValves[i]->m_strItem);
    return items;
}

class ValveList : public ::testing::Test {
protected:
    CQuelm2Doc doc;
    CountingView view;
    void SetUp() override { doc.AddView(&view); }

    // The list as a file would load it: names as stored, not modified, no view refreshed.
    void Load(const Valves& valves) {
        LoadBytes(doc, FileOf(valves));
        // Has to follow the load, so that whatever the load did to flag and counter is wiped out.
        doc.SetModifiedFlag(false);
        view.updates = 0;
    }
};

TEST_F(ValveList, AddingStoresACopyNamedByItsPosition) {
    CValveRecord source = FullValve("", "cavitation");
    ASSERT_TRUE(doc.AddValve(source));
    source.m_strNotes = "changed later";
    ASSERT_EQ(doc.m_nValves, 1);
    EXPECT_EQ(*doc.m_pValves[0], FullValve("Valve 1", "cavitation"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.updates, 1);
}

TEST_F(ValveList, HoldsUpTo1024ValvesAndRefusesMoreWithoutAnyChange) {
    // Loading one valve short of the limit leaves a single add to reach it. All loaded valves are
    // named "x", so "Valve 1" at the front afterwards shows that an add renames the whole list.
    Load(Valves(MAX_VALVES - 1, KvValve("x")));
    ASSERT_TRUE(doc.AddValve(FullValve("", "")));
    EXPECT_EQ(doc.m_nValves, MAX_VALVES);
    EXPECT_EQ(doc.m_pValves[MAX_VALVES - 1]->m_strItem, "Valve 1024");
    EXPECT_EQ(doc.m_pValves[0]->m_strItem, "Valve 1");
    EXPECT_EQ(view.updates, 1);

    // The add that succeeded set the flag; it is cleared so that the refused one can be seen to
    // leave it alone.
    doc.SetModifiedFlag(false);
    const Valves before = ValvesOf(doc);
    EXPECT_FALSE(doc.AddValve(FullValve("", "one too many")));
    EXPECT_EQ(ValvesOf(doc), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.updates, 1);
}

TEST_F(ValveList, RemovingRenumbersTheRestInTheirOrder) {
    Load({FullValve("Valve 1", "first"), FullValve("Valve 2", "second"), KvValve("Valve 3")});
    doc.RemoveValve(0);
    EXPECT_EQ(ValvesOf(doc), (Valves{FullValve("Valve 1", "second"), KvValve("Valve 2")}));
    // The slot behind the last valve must be null again once the others have moved up.
    EXPECT_EQ(doc.m_pValves[2], nullptr);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.updates, 1);

    // Removed from the back, so that index 0 is still valid for the second call.
    doc.RemoveValve(1);
    doc.RemoveValve(0);
    EXPECT_EQ(doc.m_nValves, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.updates, 3);
}

TEST_F(ValveList, LoadedNamesStayUntilTheNextAddOrRemove) {
    Load({FullValve("Valve 7", "a"), FullValve("Valve 9", "b")});
    doc.SetValveNotes(1, "new note");
    EXPECT_EQ(ItemsOf(doc), (std::vector<std::string>{"Valve 7", "Valve 9"}));
    EXPECT_EQ(ValvesOf(doc), (Valves{FullValve("Valve 7", "a"), FullValve("Valve 9", "new note")}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.updates, 1);

    // One add renames the loaded valves too: 7 and 9 become 1 and 2, and the new one 3.
    doc.AddValve(KvValve(""));
    EXPECT_EQ(ItemsOf(doc), (std::vector<std::string>{"Valve 1", "Valve 2", "Valve 3"}));
}

TEST_F(ValveList, NewEmptiesTheListAndIsNotModified) {
    for (int i = 0; i < 5; ++i)
        doc.AddValve(KvValve(""));
    view.updates = 0;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_nValves, 0);
    EXPECT_EQ(doc.m_pValves[0], nullptr);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_EQ(view.updates, 1);

    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(view.updates, 1) << "an empty list needs no refresh";
}

}  // namespace
