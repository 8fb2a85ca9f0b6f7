// Building trees for the tree tests: records by level, and starting the index
// jobs on threads of their own as the box does.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "lists/tree/TreeNodes.h"
#include "tests/support/PumpUntil.h"

namespace treetest {

inline constexpr DWORD kGenerousMs = 30000;

// Appends one node per level, named "n<i>", item data i.
inline void AppendLevels(TreeNodes& nodes, std::initializer_list<int> levels) {
    int i = nodes.Count();
    for (int level : levels) {
        TreeNodes::Record record;
        record.text = L"n" + std::to_wstring(i);
        record.level = level;
        record.itemData = i;
        nodes.AppendRecord(record);
        ++i;
    }
}

inline void StartJobs(TreeNodes& nodes) {
    for (int job : nodes.RequestIndexJobs()) nodes.Jobs().StartThread(job);
}

inline bool AllIndexesReady(const TreeNodes& nodes) {
    for (int job = 1; job <= kTreeIndexJobCount; ++job)
        if (!nodes.IndexReady(job)) return false;
    return true;
}

// Starts the jobs and waits until all four indexes are ready.
inline bool IndexAll(TreeNodes& nodes) {
    StartJobs(nodes);
    return testsupport::PumpUntil([&] { return AllIndexesReady(nodes); }, kGenerousMs);
}

inline std::vector<uint8_t> Bytes(const CByteBuffer& buffer) {
    return std::vector<uint8_t>(buffer.Data(), buffer.Data() + buffer.Size());
}

// 03 04, then per value int32 and 03 04.
inline std::vector<uint8_t> MarkedInts(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> bytes{0x03, 0x04};
    for (int32_t value : values) {
        const auto bits = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        bytes.push_back(0x03);
        bytes.push_back(0x04);
    }
    return bytes;
}

inline std::vector<uint8_t> PlainInts(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> bytes;
    for (int32_t value : values) {
        const auto bits = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

}  // namespace treetest
