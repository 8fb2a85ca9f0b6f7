// Parents, siblings and subtrees, answered by walking the records and, once
// the background indexes are ready, from them: both must agree.
#include <gtest/gtest.h>

#include "lists/tests/TreeTestNodes.h"
#include "lists/tree/TreeNodes.h"

using namespace treetest;

namespace {

// Each test runs twice on the same five nodes: with false the relations come from scanning the
// records, with true from the finished indexes. The expected tables are shared, so a difference
// between the two ways shows up as a failure in one run only.
class TreeRelationsTest : public testing::TestWithParam<bool> {
protected:
    // The tree 0 (level 0), 1 (1), 2 (2), 3 (1), 4 (0).
    void SetUp() override {
        AppendLevels(nodes, {0, 1, 2, 1, 0});
        if (GetParam()) {
            ASSERT_TRUE(IndexAll(nodes));
        }
        // In the scanned run this proves that no complete set of indexes exists. Without it the
        // false case could quietly test the indexed path.
        ASSERT_EQ(AllIndexesReady(nodes), GetParam());
    }
    // Gives the reference location for a node from Locate, always starting with an empty array, so
    // that the locations returned by the relation calls can be compared with it.
    CIntArray LocationOf(int n) {
        CIntArray location;
        nodes.Locate(n, location);
        return location;
    }
    TreeNodes nodes;
};

TEST_P(TreeRelationsTest, Parents) {
    // A parent is the nearest earlier node one level up: node 3 (level 1) skips 2 and 1 and gets
    // 0. Nodes 0 and 4 are top-level and give -1.
    const int expected[] = {-1, 0, 1, 0, -1};
    for (int n = 0; n < 5; ++n) {
        CIntArray location, parentLocation;
        // The start value is not -1, so a call that leaves the separator untouched fails for the
        // top-level nodes.
        int32_t separator = 99;
        EXPECT_EQ(nodes.Parent(n, location, parentLocation, separator), expected[n]) << n;
        if (expected[n] == -1) {
            EXPECT_EQ(parentLocation, (CIntArray{-1, -1, -1}));
            EXPECT_EQ(separator, -1);
        } else {
            const CIntArray parent = LocationOf(expected[n]);
            EXPECT_EQ(parentLocation, parent);
            EXPECT_EQ(separator, nodes.Buffer().SeparatorPosition(expected[n]));
        }
        EXPECT_EQ(nodes.ParentNumber(n), expected[n]);
        CIntArray again;
        EXPECT_EQ(nodes.ParentSeparator(n, again), expected[n] == -1 ? -1 : nodes.Buffer().SeparatorPosition(expected[n]));
    }
}

TEST_P(TreeRelationsTest, Siblings) {
    const int previous[] = {-1, -1, -1, 1, 0};
    // A sibling search ends at the first node of a lower level: node 2 (level 2) meets node 3
    // (level 1) and has no next sibling, while node 0 passes over its subtree to reach 4.
    const int next[] = {4, 3, -1, -1, -1};
    for (int n = 0; n < 5; ++n) {
        CIntArray location, sibling;
        int32_t separator = 99;
        EXPECT_EQ(nodes.NextSibling(n, location, sibling, separator), next[n]) << n;
        if (next[n] != -1) {
            EXPECT_EQ(sibling, LocationOf(next[n]));
        }
        // The separator tells which way the answer was found. The indexes give -2; a scan gives
        // the separator position of the parent, so 1 for node 2, 0 for nodes 1 and 3, and -1 at
        // the top level.
        if (GetParam()) {
            EXPECT_EQ(separator, -2);
        } else {
            EXPECT_EQ(separator, n == 2 ? nodes.Buffer().SeparatorPosition(1)
                                         : (n == 1 || n == 3 ? nodes.Buffer().SeparatorPosition(0) : -1));
        }
        sibling.clear();
        EXPECT_EQ(nodes.PreviousSibling(n, location, sibling, separator), previous[n]) << n;
        if (previous[n] != -1) {
            EXPECT_EQ(sibling, LocationOf(previous[n]));
        }
    }
}

// When the record directly before a node is its parent, the search finds no sibling but still
// reports that parent's separator, as for node 2 behind node 1.
TEST_P(TreeRelationsTest, PreviousSiblingRecordsTheParentRightBefore) {
    CIntArray location, sibling;
    int32_t separator = 99;
    EXPECT_EQ(nodes.PreviousSibling(0, location, sibling, separator), -1);
    EXPECT_EQ(separator, -1);  // the first node
    // The array was last used for node 0, so it is emptied before the question moves to node 2.
    location.clear();
    EXPECT_EQ(nodes.PreviousSibling(2, location, sibling, separator), -1);
    EXPECT_EQ(separator, nodes.Buffer().SeparatorPosition(1));
}

TEST_P(TreeRelationsTest, SubtreesChildrenAndAncestors) {
    const int descendants[] = {3, 1, 0, 0, 0};
    const bool children[] = {true, true, false, false, false};
    // The topmost ancestor is wanted, not the parent: node 2 gives 0 although its parent is 1.
    const int ancestors[] = {-1, 0, 0, 0, -1};
    for (int n = 0; n < 5; ++n) {
        CIntArray location, range;
        EXPECT_EQ(nodes.SubtreeRange(n, location, range, false), descendants[n]) << n;
        ASSERT_EQ(range.size(), 3u);
        // Without the node itself, the range starts one past its block and ends with the last
        // descendant's block. A leaf has -1 as its end, which RangeNodeCount counts as 0 nodes.
        EXPECT_EQ(range[0], nodes.Buffer().BlockEnd(n) + 1);
        EXPECT_EQ(range[1], descendants[n] ? nodes.Buffer().BlockEnd(n + descendants[n]) : -1);
        EXPECT_EQ(range[2], nodes.Buffer().Level(n) + 1);
        EXPECT_EQ(nodes.RangeNodeCount(range), descendants[n]);
        // With the node included, the range starts at its own text and the count grows by one, so
        // a leaf gives 1.
        EXPECT_EQ(nodes.SubtreeRange(n, location, range, true), descendants[n] + 1);
        EXPECT_EQ(range[0], nodes.Buffer().TextStart(n));
        EXPECT_EQ(range[1], nodes.Buffer().BlockEnd(n + descendants[n]));
        EXPECT_EQ(nodes.RangeNodeCount(range), descendants[n] + 1);
        EXPECT_EQ(nodes.HasChildren(n, location), children[n]);
        const CIntArray passed = location;
        EXPECT_EQ(nodes.TopAncestor(n, location), ancestors[n]);
        EXPECT_EQ(location, passed);
    }
}

TEST_P(TreeRelationsTest, NodesFoundByTheirTextOffset) {
    for (int n = 0; n < 5; ++n) {
        const int32_t offset = nodes.Buffer().TextStart(n);
        EXPECT_EQ(nodes.Offset(n), offset);
        EXPECT_EQ(nodes.FindByOffset(offset, 0, false), n);
        EXPECT_EQ(nodes.FindByOffset(offset, -1, false), n);
        EXPECT_EQ(nodes.FindByOffset(offset, n, false), n);
        // Not found is reported as the node count, here 5, and not as -1. Searching forward from n
        // + 1 has already passed the match.
        EXPECT_EQ(nodes.FindByOffset(offset, n + 1, false), 5);
        EXPECT_EQ(nodes.FindByOffset(offset, n, true), n);
        EXPECT_EQ(nodes.FindByOffset(offset, -1, true), n);
        // A start of -1 means the whole list in either direction. For n = 0 the start n - 1 is
        // therefore -1 and the backward search still finds node 0; for other nodes it begins below
        // the match.
        EXPECT_EQ(nodes.FindByOffset(offset, n - 1, true), n == 0 ? 0 : 5);
        EXPECT_EQ(nodes.FindByOffset(offset + 1, 0, false), 5);
    }
    EXPECT_EQ(nodes.Offset(-1), -1);
    EXPECT_EQ(nodes.Offset(5), -1);
    EXPECT_EQ(nodes.RangeNodeCount(CIntArray{0, -1}), 0);
}

INSTANTIATE_TEST_SUITE_P(ScannedAndIndexed, TreeRelationsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Indexed" : "Scanned"; });

TEST(TreeRelations, TopLevelNodesAreEachOthersSiblings) {
    TreeNodes nodes;
    AppendLevels(nodes, {0, 0, 0, 0});
    for (int n = 0; n < 4; ++n) {
        CIntArray location, other, range;
        int32_t separator = 0;
        EXPECT_EQ(nodes.Parent(n, location, other, separator), -1);
        // Node 0 has no earlier sibling, and n - 1 gives the expected -1 for it.
        EXPECT_EQ(nodes.PreviousSibling(n, location, other, separator), n - 1);
        EXPECT_EQ(nodes.NextSibling(n, location, other, separator), n == 3 ? -1 : n + 1);
        EXPECT_FALSE(nodes.HasChildren(n, location));
        EXPECT_EQ(nodes.SubtreeRange(n, location, range, false), 0);
        EXPECT_EQ(nodes.SubtreeRange(n, location, range, true), 1);
    }
}

}  // namespace
