#pragma once
// SnapFlowConfig: which module graph each level is laid out from. `snaps` holds the graphs of
// levels 1-15 (keys 1-15), `snapsWithChest` those of levels 16-30 (keys 0-3). Read from
// content/graphs/snapFlow.json, which names a graph file per key.

#include "dungeon/layout/ModuleGraph.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"

#include <map>
#include <memory>

namespace vm {

using Snaps = std::map<int, std::shared_ptr<const ModuleGraph>>;

struct SnapFlowConfig {
    Snaps snaps;
    Snaps snapsWithChest;

    // The graph of a level's `numberSnap` (levels above 15 use snapsWithChest); null if absent.
    std::shared_ptr<const ModuleGraph> GraphFor(int lvl, int numberSnap) const;

    [[nodiscard]] static Result<SnapFlowConfig> Load(
        const ContentRoot& root = ContentRoot::Global());
};

}  // namespace vm
