// The node buffer and the node operations that read and change one node.
#include <gtest/gtest.h>

#include "lists/tests/TreeTestNodes.h"
#include "lists/tree/TreeNodes.h"

using namespace treetest;

namespace {

// One character is 2 bytes, the separator 4 and the fixed fields 30, 36 in all. The colours were
// not given and are stored as -1.
TEST(TreeNodeBuffer, OneCharacterNodeGivesTheThirtySixRecordBytes) {
    TreeNodes nodes;
    EXPECT_EQ(nodes.AppendRoot(L"a", 3, 7), 0);
    const std::vector<uint8_t> expected{0x61, 0x00, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00,
                                        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Bytes(nodes.Buffer().Bytes()), expected);
    CIntArray location;
    ASSERT_EQ(nodes.Locate(0, location, -2), 1);
    // A location holds the first byte and the last byte of the record, both inclusive, so 36 bytes
    // end at 35.
    EXPECT_EQ(location, (CIntArray{0, 35, 0}));
    EXPECT_EQ(nodes.Count(), 1);
}

// The constructor's flag leaves out both colours, 4 bytes each, so the record shrinks from 36 to
// 28 bytes and the check byte is its last one.
TEST(TreeNodeBuffer, WithoutColoursTheRecordEndsAfterTheCheckByte) {
    TreeNodes nodes(true);
    nodes.AppendRoot(L"a", 3, 7);
    ASSERT_EQ(nodes.Buffer().Size(), 28);
    EXPECT_EQ(nodes.Buffer().Bytes().Data()[27], 0x00);  // check
    CIntArray location;
    // A colour that is not stored reads as -1, the same as a colour that was never set.
    EXPECT_EQ(nodes.TextColor(0, location), -1);
    ASSERT_EQ(nodes.Locate(0, location), 1);
    EXPECT_EQ(location, (CIntArray{0, 27, 0}));
    EXPECT_EQ(nodes.BackColor(0, location), -1);
    EXPECT_EQ(nodes.ItemData(0, location), 7);
}

TEST(TreeNodeBuffer, EmptyTextStartsWithTheSeparator) {
    TreeNodes nodes;
    nodes.AppendRoot(L"xy", 0, 0);
    nodes.AppendRoot(L"", 1, 2);
    CIntArray location;
    ASSERT_EQ(nodes.Locate(1, location), 1);
    // "xy" takes 4 + 34 = 38 bytes, so the second record starts at 38 and its last byte is 71.
    // Without text its separator stands at the very start.
    EXPECT_EQ(location, (CIntArray{38, 38 + 34 - 1, 0}));
    EXPECT_EQ(nodes.Buffer().SeparatorPosition(1), 38);
    EXPECT_EQ(nodes.Buffer().Bytes().Data()[38], 0x01);
    EXPECT_EQ(nodes.Text(1, location), L"");
    EXPECT_EQ(nodes.Picture(1, location), 1);
    EXPECT_EQ(nodes.ItemData(1, location), 2);
}

TEST(TreeNodeBuffer, NewRecordFieldsReadBack) {
    TreeNodes nodes;
    TreeNodes::Record record;
    record.text = L"名字";
    record.picture = 9;
    record.selectedPicture = 4;
    // Needs more than 32 bits, so a field cut to an int would show up here.
    record.itemData = 0x123456789AB;
    record.state = 3;
    record.check = 2;
    record.textColor = 0x0000FF;
    record.backColor = 0x00FF00;
    ASSERT_EQ(nodes.AppendRecord(record), 0);
    CIntArray location;
    EXPECT_EQ(nodes.Text(0, location), L"名字");
    EXPECT_EQ(nodes.Picture(0, location), 9);
    EXPECT_EQ(nodes.SelectedPicture(0, location), 4);
    EXPECT_EQ(nodes.ItemData(0, location), 0x123456789AB);
    EXPECT_EQ(nodes.State(0, location), 3);
    EXPECT_EQ(nodes.Check(0, location), 2);
    EXPECT_EQ(nodes.TextColor(0, location), 0x0000FF);
    EXPECT_EQ(nodes.BackColor(0, location), 0x00FF00);
}

// A node may be at most one level deeper than the node before it, and never below level 0. A
// refused record returns -1 and leaves nothing behind: the next accepted one gets number 1.
TEST(TreeNodeBuffer, RecordsThatBreakTheTreeOrderAreRefused) {
    TreeNodes nodes;
    TreeNodes::Record record;
    record.level = 1;
    EXPECT_EQ(nodes.AppendRecord(record), -1);  // node 0 must be top-level
    record.level = 0;
    EXPECT_EQ(nodes.AppendRecord(record), 0);
    record.level = 2;
    EXPECT_EQ(nodes.AppendRecord(record), -1);  // two deeper than the node before
    record.level = -1;
    EXPECT_EQ(nodes.AppendRecord(record), -1);
    record.level = 1;
    EXPECT_EQ(nodes.AppendRecord(record), 1);
    EXPECT_EQ(nodes.Count(), 2);
}

TEST(TreeNodeBuffer, NoNodesMeansEveryNodeIsInvalid) {
    TreeNodes nodes;
    for (int n : {-1, 0, 1}) {
        CIntArray location, other, range;
        // A value no lookup writes. It must still be there at the end, because failed lookups
        // leave the output alone.
        int32_t separator = 77;
        EXPECT_EQ(nodes.Locate(n, location), 0);
        EXPECT_TRUE(location.empty());
        EXPECT_EQ(nodes.Text(n, location), L"");
        EXPECT_EQ(nodes.Picture(n, location), -1);
        // State reports a missing node with 255, since 0 is an ordinary state; picture and colour
        // use -1.
        EXPECT_EQ(nodes.State(n, location), 255);
        EXPECT_EQ(nodes.TextColor(n, location), -1);
        EXPECT_FALSE(nodes.HasChildren(n, location));
        EXPECT_EQ(nodes.SubtreeRange(n, location, range, true), -1);
        EXPECT_EQ(nodes.Parent(n, location, other, separator), -1);
        EXPECT_EQ(nodes.PreviousSibling(n, location, other, separator), -1);
        EXPECT_EQ(nodes.NextSibling(n, location, other, separator), -1);
        EXPECT_EQ(nodes.TopAncestor(n, location), -1);
        EXPECT_FALSE(nodes.SetProperties(n, nullptr, 2, 1, location));
        EXPECT_FALSE(nodes.ToggleExpand(n, true, false, location));
        EXPECT_EQ(separator, 77);
    }
    nodes.AppendRoot(L"a", 0, 0);
    CIntArray location;
    EXPECT_EQ(nodes.Locate(-1, location), 0);
    EXPECT_EQ(nodes.Locate(1, location), 0);  // the node count
}

// A filled location takes precedence over the node number. This saves a second lookup when several
// fields of one node are read, but the caller has to empty it before going on to another node.
TEST(TreeNodeBuffer, GetterGivenAnotherNodesLocationReadsThatNode) {
    TreeNodes nodes;
    nodes.AppendRoot(L"first", 1, 10);
    nodes.AppendRoot(L"second", 2, 20);
    CIntArray second;
    ASSERT_EQ(nodes.Locate(1, second), 1);
    CIntArray location = second;
    EXPECT_EQ(nodes.Text(0, location), L"second");
    EXPECT_EQ(nodes.Picture(0, location), 2);
    EXPECT_EQ(nodes.ItemData(0, location), 20);
}

TEST(TreeNodeBuffer, LocationOffARecordBoundaryReadsNothing) {
    TreeNodes nodes;
    nodes.AppendRoot(L"first", 1, 10);
    nodes.AppendRoot(L"second", 2, 20);
    // The first record spans bytes 0 to 43. Shifted by 2 this one has the right length but does
    // not begin at a record start, so nothing is read from it.
    CIntArray inside{2, 45, 0};  // a byte inside the first text
    EXPECT_EQ(nodes.Text(0, inside), L"");
    EXPECT_EQ(nodes.ItemData(0, inside), 0);
    CIntArray shortEnd{0, 5, 0};  // ends before the first node's separator
    EXPECT_EQ(nodes.Picture(0, shortEnd), -1);
    EXPECT_EQ(nodes.State(0, shortEnd), 255);
}

// Texts and fields whose bytes hold 01 02 03 04, at even and odd positions.
TEST(TreeNodeBuffer, SeparatorBytesInTextsAndFieldsDoNotMoveLookups) {
    TreeNodes nodes;
    // In memory U+0201 U+0403 is the bytes 01 02 03 04, the separator itself. In the second text
    // the same four bytes begin at the odd byte 3, where a search in steps of one byte would find
    // them.
    const std::wstring texts[] = {L"\u0201\u0403.exe", L"a\u0100\u0302\u0004b", L"plain", L"\u0201\u0403"};
    const int64_t items[] = {0x04030201, 1, 0x0403020100LL, 3};
    for (int i = 0; i < 4; ++i) {
        TreeNodes::Record record;
        record.text = texts[i];
        // Puts the same bytes into a fixed field too, behind the real separator.
        record.picture = i == 2 ? 0x04030201 : i;
        record.itemData = items[i];
        ASSERT_EQ(nodes.AppendRecord(record), i);
    }
    // Walking the records and using the indexes must give the same answers for the same nodes.
    for (bool indexed : {false, true}) {
        if (indexed) {
            ASSERT_TRUE(IndexAll(nodes));
        }
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "node " << i << (indexed ? " indexed" : " scanned"));
            CIntArray location;
            ASSERT_EQ(nodes.Locate(i, location, -2), 1);
            EXPECT_EQ(location[0], nodes.Buffer().TextStart(i));
            EXPECT_EQ(nodes.Text(i, location), texts[i]);
            EXPECT_EQ(nodes.ItemData(i, location), items[i]);
            EXPECT_EQ(nodes.Offset(i), location[0]);
            EXPECT_EQ(nodes.FindByOffset(location[0], 0, false), i);
            CIntArray other;
            int32_t separator = 0;
            // All four nodes are roots, so neighbours in the list are siblings.
            EXPECT_EQ(nodes.NextSibling(i, location, other, separator), i < 3 ? i + 1 : -1);
            EXPECT_EQ(nodes.PreviousSibling(i, location, other, separator), i - 1);
        }
        // The end of a range is inclusive, hence the size less one.
        CIntArray whole{0, nodes.Buffer().Size() - 1};
        EXPECT_EQ(nodes.RangeNodeCount(whole), 4);
    }
}

// The value 1 is the bold bit and 2 the expanded bit. Opening and closing a node may change only
// the second.
TEST(TreeNodeBuffer, StateToggleAndExpandKeepTheBoldBit) {
    struct Case {
        uint8_t before;
        bool expand;
        bool toggle;
        uint8_t after;
    };
    // Toggling takes 1 to 3 and back, and 0 to 2 and back. The value 5 stays 5 when toggled but
    // becomes 2 when expanded outright.
    const Case cases[] = {
        {1, false, true, 3}, {3, false, true, 1}, {0, false, true, 2}, {2, false, true, 0}, {5, false, true, 5},
        {1, true, false, 3}, {3, false, false, 1}, {0, true, false, 2}, {5, true, false, 2}, {2, false, false, 0},
    };
    for (const Case& c : cases) {
        TreeNodes nodes;
        nodes.AppendRoot(L"a", 0, 0);
        CIntArray location;
        ASSERT_TRUE(nodes.SetProperties(0, nullptr, c.before, -1, location));
        ASSERT_TRUE(nodes.ToggleExpand(0, c.expand, c.toggle, location));
        EXPECT_EQ(nodes.State(0, location), c.after) << int(c.before) << " expand " << c.expand << " toggle " << c.toggle;
        CIntArray fresh;
        nodes.SetProperties(0, nullptr, c.before, -1, fresh);
        // For the state, -2 asks for a toggle and -1 leaves it alone. The result must match
        // ToggleExpand, so the line before puts the starting state back first.
        nodes.SetProperties(0, nullptr, -2, -1, fresh);
        if (c.toggle) {
            EXPECT_EQ(nodes.State(0, fresh), c.after) << "set-properties toggle of " << int(c.before);
        }
    }
}

TEST(TreeNodeBuffer, CheckCyclesThroughTwoOrThreeStates) {
    // The mode is the number of check states, start the value written first, and sequence what
    // each further step must give.
    struct Case {
        int32_t mode;
        uint8_t start;
        std::vector<uint8_t> sequence;
    };
    // Two states go 0, 1, 0; three go 0, 1, 2, 0, and mode 0 behaves like three. The value 3 takes
    // no part and stays 3, while a 2 under two states falls back to 0.
    const Case cases[] = {
        {2, 0, {1, 0, 1}},
        {3, 0, {1, 2, 0}},
        {0, 1, {2, 0, 1}},
        {2, 3, {3, 3}},
        {3, 3, {3, 3}},
        {2, 2, {0, 1}},
    };
    for (const Case& c : cases) {
        TreeNodes nodes;
        nodes.checkStates = c.mode;
        nodes.AppendRoot(L"a", 0, 0);
        CIntArray location;
        nodes.SetProperties(0, nullptr, -1, c.start, location);
        for (uint8_t expected : c.sequence) {
            // -2 moves the check on by one step, while the plain value used above sets it
            // directly.
            nodes.SetProperties(0, nullptr, -1, -2, location);
            EXPECT_EQ(nodes.Check(0, location), expected) << "mode " << c.mode << " from " << int(c.start);
        }
    }
}

TEST(TreeNodeBuffer, NewTextMovesTheFollowingRecords) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 0, 0});
    const TreeLayoutKey before = nodes.Key();
    CIntArray location;
    const std::wstring longer = L"a much longer text";
    ASSERT_TRUE(nodes.SetProperties(1, &longer, 2, 1, location));
    // The 18 characters take 36 bytes, so the record runs from 38 to 38 + 36 + 34 - 1 = 107. The
    // call updates the location it was given, which can be used again at once.
    EXPECT_EQ(location, (CIntArray{36 + 2, 36 + 2 + 36 + 34 - 1, 0}));
    EXPECT_NE(nodes.Key(), before);
    CIntArray third;
    EXPECT_EQ(nodes.Text(2, third), L"n2");
    EXPECT_EQ(nodes.ItemData(2, third), 2);
    CIntArray second;
    EXPECT_EQ(nodes.Text(1, second), longer);
    EXPECT_EQ(nodes.State(1, second), 2);
    EXPECT_EQ(nodes.Check(1, second), 1);
    // A pointer to an empty string sets an empty text; a null pointer would leave the text as it
    // is.
    const std::wstring none;
    nodes.SetProperties(1, &none, -1, -1, second);
    CIntArray again;
    EXPECT_EQ(nodes.Text(1, again), L"");
    EXPECT_EQ(nodes.Text(2, third), L"");  // the old location of node 2 is no record start any more
    CIntArray fresh;
    EXPECT_EQ(nodes.Text(2, fresh), L"n2");
    // Node 1 has shrunk to its 34 fixed bytes, and node 2 now starts at 72.
    EXPECT_EQ(nodes.Buffer().Size(), 38 + 34 + 38);
}

// The key names a layout, and indexes are matched by it. Overwriting the state or check byte keeps
// it, while adding a record or emptying the list gives a different one.
TEST(TreeNodeBuffer, StateAndCheckChangesKeepTheLayoutKey) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 0});
    const TreeLayoutKey key = nodes.Key();
    CIntArray location;
    nodes.SetProperties(0, nullptr, 3, 1, location);
    nodes.ToggleExpand(0, false, true, location);
    EXPECT_EQ(nodes.Key(), key);
    nodes.AppendRoot(L"x", 0, 0);
    EXPECT_NE(nodes.Key(), key);
    const TreeLayoutKey appended = nodes.Key();
    nodes.Empty();
    EXPECT_NE(nodes.Key(), appended);
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(nodes.Buffer().Size(), 0);
}

// A job's snapshot stays as it was taken whatever the box does afterwards;
// copies of the nodes change apart from each other.
TEST(TreeNodeBuffer, SnapshotsAndCopiesNeverSeeLaterChanges) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 0});
    const auto snapshot = nodes.Buffer().Snapshot();
    // The bytes are copied out now, since comparing the snapshot with itself later would prove
    // nothing.
    const std::vector<uint8_t> before = Bytes(snapshot->Bytes());
    TreeNodes copy = nodes;
    CIntArray location;
    const std::wstring text = L"changed";
    nodes.SetProperties(1, &text, 2, 1, location);
    nodes.AppendRoot(L"more", 0, 0);
    EXPECT_EQ(Bytes(snapshot->Bytes()), before);
    EXPECT_EQ(snapshot->Count(), 3);
    // Two records of 38 bytes come before the third.
    EXPECT_EQ(snapshot->Starts()[2], 76);
    EXPECT_EQ(Bytes(copy.Buffer().Bytes()), before);
    CIntArray other;
    // The other direction as well: a change in the copy must not show in the original, whose node
    // 0 was not touched.
    copy.SetProperties(0, nullptr, 3, -1, other);
    CIntArray first;
    EXPECT_EQ(nodes.State(0, first), 0);
    EXPECT_EQ(nodes.Text(1, location = {}), L"changed");
    // Even emptying the source leaves the snapshot and the copy with their three nodes.
    nodes.Empty();
    EXPECT_EQ(snapshot->Count(), 3);
    EXPECT_EQ(copy.Count(), 3);
}

}  // namespace
