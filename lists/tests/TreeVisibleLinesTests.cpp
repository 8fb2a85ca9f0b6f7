// The visible-line list: rebuilt for a layout, patched on expand and
// collapse, searched by node.
#include <gtest/gtest.h>

#include "lists/tests/TreeTestNodes.h"
#include "lists/tree/TreeNodes.h"

using namespace treetest;

namespace {

TEST(TreeVisibleLines, CollapsedNodeHidesItsChildrenUntilExpanded) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 1, 0});
    EXPECT_FALSE(nodes.LinesCurrent());
    EXPECT_EQ(nodes.RebuildLines(), 2);
    EXPECT_TRUE(nodes.LinesCurrent());
    // Appended nodes start collapsed, so only the two top-level nodes are listed.
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 3}));
    EXPECT_EQ(nodes.Lines().Count(), 2);

    CIntArray location;
    ASSERT_TRUE(nodes.ToggleExpand(0, true, false, location));
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 1, 2, 3}));
    EXPECT_EQ(nodes.Lines().Count(), 4);
    EXPECT_EQ(nodes.Lines().LineOf(2), 3);
    EXPECT_EQ(nodes.Lines().NodeAtLine(4), 3);

    // Collapsing through SetProperties patches the list as ToggleExpand does; no rebuild comes
    // between.
    ASSERT_TRUE(nodes.SetProperties(0, nullptr, -2, -1, location));
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 3}));
    EXPECT_EQ(nodes.Lines().Count(), 2);
}

TEST(TreeVisibleLines, APatchListsOnlyWhatTheSubtreeShows) {
    // 0, 1 (collapsed, holds 2), 3, then 4 at the top level.
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 2, 1, 0});
    nodes.RebuildLines();
    CIntArray location;
    nodes.ToggleExpand(0, true, false, location);
    // Node 2 stays out because its parent 1 is still collapsed.
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 1, 3, 4}));
    location.clear();
    nodes.ToggleExpand(1, true, false, location);
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 1, 2, 3, 4}));
    location.clear();
    nodes.ToggleExpand(0, false, false, location);
    // Collapsing 0 removes 1, 2 and 3 in one patch, although node 1 itself remains expanded.
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 4}));
    EXPECT_EQ(nodes.Lines().Count(), 2);
    // Rebuilding gives what the patches gave.
    TreeNodes copy = nodes;
    // Marking the copy makes RebuildLines work from the node states, so the hidden but expanded
    // node 1 is put to the test as well.
    copy.MarkLinesOutOfDate();
    copy.RebuildLines();
    EXPECT_EQ(Bytes(copy.Lines().Bytes()), Bytes(nodes.Lines().Bytes()));
}

TEST(TreeVisibleLines, NodeWithoutEntryIsOnLineOneAndMakesTheListOutOfDate) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 2, 0});
    nodes.RebuildLines();
    EXPECT_EQ(nodes.Lines().EntryPosition(2), -1);
    EXPECT_EQ(nodes.Lines().LineOf(2), 1);
    EXPECT_EQ(nodes.Lines().LineOf(-1), 1);
    // The position is that of the mark before the value: two bytes of opening mark and four for
    // node 0 put it at 6.
    EXPECT_EQ(nodes.Lines().EntryPosition(3), 6);
    CIntArray location;
    nodes.ToggleExpand(1, true, false, location);  // hidden under collapsed 0
    EXPECT_FALSE(nodes.LinesCurrent());
    nodes.RebuildLines();
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 3}));
}

TEST(TreeVisibleLines, EmptyBoxListsTheEndMarkOnly) {
    TreeNodes nodes;
    EXPECT_EQ(nodes.RebuildLines(), 0);
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), (std::vector<uint8_t>{0x03, 0x04}));
    EXPECT_EQ(nodes.Lines().NodeAtLine(1), -1);
}

TEST(TreeVisibleLines, LayoutChangesMakeTheListOutOfDateStateChangesDoNot) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 0});
    nodes.RebuildLines();
    CIntArray location;
    nodes.SetProperties(1, nullptr, 1, 1, location);
    EXPECT_TRUE(nodes.LinesCurrent());
    const std::wstring text = L"ab";  // same length: same size, other layout count
    // The new text replaces "n1", also two characters, so a check on buffer size alone would miss
    // the change.
    nodes.SetProperties(1, &text, -1, -1, location);
    EXPECT_FALSE(nodes.LinesCurrent());
    nodes.RebuildLines();
    nodes.Empty();
    // The new tree has the same levels and text lengths as the old one, yet the list built before
    // Empty must not pass for current.
    AppendLevels(nodes, {0, 0});
    EXPECT_FALSE(nodes.LinesCurrent());
}

TEST(TreeVisibleLines, SubtreeListingStopsAtTheSubtreesEnd) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 2, 1, 0, 1});
    CIntArray location;
    nodes.ToggleExpand(1, true, false, location);
    CByteBuffer out;
    // The children of 0 are listed although 0 is collapsed; below that, node states count. Nodes
    // 1, 2 and 3 are written, and node 4 at level 0 ends the subtree.
    EXPECT_EQ(nodes.ListSubtree(0, out), 3);
    // Each value has its mark in front and no closing mark follows, giving 3 * 6 = 18 bytes.
    EXPECT_EQ(Bytes(out), (std::vector<uint8_t>{3, 4, 1, 0, 0, 0, 3, 4, 2, 0, 0, 0, 3, 4, 3, 0, 0, 0}));
    CByteBuffer none;
    EXPECT_EQ(nodes.ListSubtree(2, none), 0);
    // A node number outside the tree lists nothing and leaves the buffer empty, just as a leaf
    // does.
    EXPECT_EQ(nodes.ListSubtree(9, none), 0);
    EXPECT_EQ(none.Size(), 0u);
}

TEST(TreeVisibleLines, ExpandingAncestorsShowsADeepNode) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 1, 2, 3, 0});
    nodes.RebuildLines();
    nodes.ExpandAncestors(3);
    EXPECT_EQ(Bytes(nodes.Lines().Bytes()), MarkedInts({0, 1, 2, 3, 4}));
    for (int n : {0, 1, 2}) {
        CIntArray location;
        // State 2 is an expanded node. Node 3 stays at 0, since only its ancestors are expanded.
        EXPECT_EQ(nodes.State(n, location), 2) << n;
    }
    CIntArray location;
    EXPECT_EQ(nodes.State(3, location), 0);
}

}  // namespace
