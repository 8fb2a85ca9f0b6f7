// The background indexes that are ready for one layout of the node buffer,
// taken once at the start of a node operation: each is either a complete
// index built for exactly that layout or absent.
#pragma once

#include <memory>

#include "lists/tree/TreeIndexJobs.h"

struct TreeIndexView {
    std::shared_ptr<const TreeIndex> offsets;      // job 1, or null
    std::shared_ptr<const TreeIndex> subtreeEnds;  // job 2, or null
    std::shared_ptr<const TreeIndex> parents;      // job 3, or null
    std::shared_ptr<const TreeIndex> siblings;     // job 4, or null

    static TreeIndexView For(const TreeIndexJobs& jobs, const TreeLayoutKey& key) {
        return {jobs.Ready(kTreeOffsetJob, key), jobs.Ready(kTreeSubtreeEndJob, key),
                jobs.Ready(kTreeParentJob, key), jobs.Ready(kTreeSiblingJob, key)};
    }
};
