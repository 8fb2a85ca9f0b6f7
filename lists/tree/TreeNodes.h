// The tree box's nodes without a window: the node buffer and its operations,
// the background index jobs over it and the visible-line list. Node numbers
// are positions in tree order from 0; "invalid" means below 0 or not below
// the node count. A location is [text start, block end, level]: an
// operation given one of at least two values takes it as the node's (it
// must name the boundaries of a record, else the operation fails), and fills
// an empty one by locating the node.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Containers.h"
#include "lists/tree/TreeIndexJobs.h"
#include "lists/tree/TreeNodeBuffer.h"
#include "lists/tree/TreeRelations.h"
#include "lists/tree/TreeVisibleLines.h"

class TreeNodes {
public:
    using Record = TreeNodeBuffer::Record;
    static constexpr uint8_t kNotFoundState = 255;

    explicit TreeNodes(bool coloursOff = false);
    // A copy takes the nodes and the visible-line list; its index jobs start
    // afresh (nothing is ready until its own jobs have run).
    TreeNodes(const TreeNodes& other);
    TreeNodes& operator=(const TreeNodes& other);
    // Stops the running jobs; they end by themselves without touching this.
    ~TreeNodes();

    const TreeNodeBuffer& Buffer() const { return m_buffer; }
    int Count() const { return m_buffer.Count(); }
    bool Valid(int n) const { return m_buffer.Valid(n); }
    TreeLayoutKey Key() const { return m_buffer.Key(); }
    // 2: a check toggle alternates 0 and 1; any other value cycles 0, 1, 2.
    int32_t checkStates = 2;

    // Appends a top-level node; its number.
    int AppendRoot(const std::wstring& text, int32_t picture, int64_t itemData);
    // Appends a record of any level that keeps the tree order; -1 otherwise.
    int AppendRecord(const Record& record);
    // No nodes; the visible-line list goes out of date.
    void Empty();

    // 1 with location = [text start, block end, level]; 0 (location
    // untouched) for an invalid n. A hint is not needed: records are found
    // at their kept boundaries.
    int Locate(int n, CIntArray& location, int hint = -1) const;
    std::wstring Text(int n, CIntArray& location) const;       // empty on failure
    int32_t Picture(int n, CIntArray& location) const;         // -1 on failure
    int32_t SelectedPicture(int n, CIntArray& location) const; // -1 on failure
    uint8_t State(int n, CIntArray& location) const;           // 255 on failure
    uint8_t Check(int n, CIntArray& location) const;           // 255 on failure
    int32_t TextColor(int n, CIntArray& location) const;       // -1 on failure or without colours
    int32_t BackColor(int n, CIntArray& location) const;       // -1 on failure or without colours
    int64_t ItemData(int n, CIntArray& location) const;        // 0 on failure

    bool HasChildren(int n, CIntArray& location) const;
    int SubtreeRange(int n, CIntArray& location, CIntArray& range, bool includeSelf) const;
    int RangeNodeCount(const CIntArray& range) const;
    int Parent(int n, CIntArray& location, CIntArray& parentLocation, int32_t& separator) const;
    int32_t ParentSeparator(int n, CIntArray& location) const;
    int PreviousSibling(int n, CIntArray& location, CIntArray& siblingLocation, int32_t& separator) const;
    int NextSibling(int n, CIntArray& location, CIntArray& siblingLocation, int32_t& separator) const;
    int TopAncestor(int n, const CIntArray& location) const;

    // State: -1 keeps it, -2 toggles 0 <-> 2 and 1 <-> 3, else stored.
    // Check: -1 keeps it, -2 cycles it (3 stays), else stored. A text, when
    // given, replaces the node's. False for a node that cannot be found.
    bool SetProperties(int n, const std::wstring* text, int32_t state, int32_t check, CIntArray& location);
    // toggle: 0 <-> 2, 1 <-> 3; else expanded or collapsed, the bold bit kept.
    bool ToggleExpand(int n, bool expand, bool toggle, CIntArray& location);
    // Expands every collapsed ancestor of n, the top-most first.
    void ExpandAncestors(int n);

    // Background indexes. Asks every job whose version is not the current
    // layout for a pass over one snapshot; returns the jobs that need a
    // runner (a thread or a pool task calling Jobs().Run(job)).
    std::vector<int> RequestIndexJobs();
    TreeIndexJobs& Jobs() { return *m_jobs; }
    const std::shared_ptr<TreeIndexJobs>& SharedJobs() const { return m_jobs; }
    // Ready for the current layout.
    bool IndexReady(int job) const;
    // For one operation: the result must not be kept across a change.
    TreeRelations Relations() const;
    int32_t Offset(int n) const;  // -1 for an invalid n
    int FindByOffset(int64_t offset, int start, bool backwards) const;
    int ParentNumber(int n) const;  // -1 for an invalid or top-level n

    // The visible-line list.
    const TreeVisibleLines& Lines() const { return m_lines; }
    bool LinesCurrent() const { return m_lines.CurrentFor(Key()); }
    int RebuildLines();
    void MarkLinesOutOfDate() { m_lines.MarkOutOfDate(); }
    int ListSubtree(int n, CByteBuffer& out) const;

    bool operator==(const TreeNodes& other) const;

private:
    // The record a location names, or n's record when the location is empty
    // (filling it); -1 on failure.
    int Resolve(int n, CIntArray& location) const;
    int64_t FieldPosition(int k, int field) const;
    void AfterStateChange(int k, uint8_t before, uint8_t after);
    // The indexes ready for the current layout, asked of the jobs again only
    // when the layout changed or a job published since.
    const TreeIndexView& Indexes() const;

    TreeNodeBuffer m_buffer;                // the node records
    TreeVisibleLines m_lines;               // the nodes shown, in line order
    std::shared_ptr<TreeIndexJobs> m_jobs;  // shared with running jobs, which may outlive this
    struct IndexCache {
        TreeLayoutKey key;          // the layout the view was taken for
        uint64_t publications = 0;  // the jobs' publication count then
        bool filled = false;        // the view was taken at all
        TreeIndexView view;         // the ready indexes
    };
    mutable IndexCache m_indexCache;  // the last Indexes() answer
};
