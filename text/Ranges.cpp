/*
 * Sorts, thins and merges ranges in place, moving the entries of all arrays together so that one
 * index stays one range. Dropping is done in two steps: a pass marks entries with start -1, then
 * rg_YiChuWuXiaoQuJian closes the gaps. Real starts must therefore not be negative.
 */
#include "text/Ranges.h"

#include <algorithm>
#include <utility>

namespace rg_Orvane_MingLingJi {

namespace {

// Arrays of unequal length are cut to the shortest, so every index below is
// valid in all of them.
size_t CommonCount(CIntArray& starts, CIntArray& lengths, CIntArray* third) {
    size_t count = std::min(starts.size(), lengths.size());
    if (third) count = std::min(count, third->size());
    starts.resize(count);
    lengths.resize(count);
    if (third) third->resize(count);
    return count;
}

}  // namespace

// A Shell sort, which needs no extra array but does not keep the order of equal starts.
void rg_QuJianPaiXu(CIntArray& starts, CIntArray& lengths, CIntArray* third) {
    const size_t count = CommonCount(starts, lengths, third);
    for (size_t gap = count / 2; gap > 0; gap /= 2) {
        for (size_t i = gap; i < count; ++i) {
            for (size_t j = i; j >= gap && starts[j] < starts[j - gap]; j -= gap) {
                std::swap(starts[j], starts[j - gap]);
                std::swap(lengths[j], lengths[j - gap]);
                if (third) std::swap((*third)[j], (*third)[j - gap]);
            }
        }
    }
}

// Writing into the arrays being read works because kept is never ahead of i.
void rg_YiChuWuXiaoQuJian(CIntArray& starts, CIntArray& lengths, CIntArray* third) {
    const size_t count = CommonCount(starts, lengths, third);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (starts[i] == -1) continue;
        starts[kept] = starts[i];
        lengths[kept] = lengths[i];
        if (third) (*third)[kept] = (*third)[i];
        ++kept;
    }
    starts.resize(kept);
    lengths.resize(kept);
    if (third) third->resize(kept);
}

// Needs starts in ascending order. The first range of a group grows to cover the others and keeps
// its own third value.
void rg_HeBingChongDieQuJian(CIntArray& starts, CIntArray& lengths, CIntArray* third) {
    const size_t count = CommonCount(starts, lengths, third);
    int64_t currentEnd = -1;
    size_t current = 0;
    for (size_t i = 0; i < count; ++i) {
        const int64_t end = static_cast<int64_t>(starts[i]) + lengths[i];
        // An equal start and end counts as touching: (2, 3) ends at 5, so (5, 4) joins it and the
        // result is (2, 7).
        if (starts[i] > currentEnd) {
            current = i;
            currentEnd = end;
            continue;
        }
        if (end > currentEnd) {
            lengths[current] = static_cast<int32_t>(end - starts[current]);
            currentEnd = end;
        }
        starts[i] = -1;
    }
    rg_YiChuWuXiaoQuJian(starts, lengths, third);
}

void rg_GuiZhengQuJian(CIntArray& starts, CIntArray& lengths, CIntArray* third) {
    rg_QuJianPaiXu(starts, lengths, third);
    const size_t count = starts.size();
    size_t lastKept = 0;
    bool haveKept = false;
    for (size_t i = 0; i < count; ++i) {
        if (haveKept && starts[i] == starts[lastKept]) {
            // With equal lengths the later entry wins. Since the sort leaves equal starts in no
            // fixed order, the length has to be compared in both directions: either this entry or
            // the one kept so far is marked.
            if (lengths[i] < lengths[lastKept]) {
                starts[i] = -1;
                continue;
            }
            starts[lastKept] = -1;
        }
        lastKept = i;
        haveKept = true;
    }
    rg_YiChuWuXiaoQuJian(starts, lengths, third);
    rg_HeBingChongDieQuJian(starts, lengths, third);
}

}  // namespace rg_Orvane_MingLingJi
