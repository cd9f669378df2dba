/*
 * Turns a JSON index of graph files into loaded module graphs and answers lookups by level and
 * snap number. Load reads both key-to-path tables, then loads one graph per required key, going on
 * past a bad one so that a single run reports as many errors as it can. A config is returned only
 * if no error was gathered. The graphs are shared and const, so a caller of GraphFor holds the
 * config's own graph, not a copy.
 */
#include "dungeon/SnapFlowConfig.h"

#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"

namespace vm {

std::shared_ptr<const ModuleGraph> SnapFlowConfig::GraphFor(int lvl, int numberSnap) const {
    // Level 15 still reads snaps; level 16 is the first to use the chest table.
    const Snaps& map = lvl > 15 ? snapsWithChest : snaps;
    auto it = map.find(numberSnap);
    return it == map.end() ? nullptr : it->second;
}

Result<SnapFlowConfig> SnapFlowConfig::Load(const ContentRoot& root) {
    constexpr std::string_view kFile = "graphs/snapFlow.json";
    auto file = ContentFile::Load(kFile, root);
    if (!file) return Result<SnapFlowConfig>::Fail(file.errors());
    std::vector<std::string> errors;
    ContentReader top = file->Reader(errors);
    SerializedDictionary<int, std::string> snaps, withChest;
    top.Read("snaps", snaps);
    top.Read("snapsWithChest", withChest);
    top.Finish();
    SnapFlowConfig config;
    auto fill = [&](const SerializedDictionary<int, std::string>& from, Snaps& to, int lo, int hi,
                    const char* field) {
        for (int k = lo; k <= hi; ++k) {
            const std::string* path = from.Find(k);
            if (!path) {
                top.Error(field, "no graph for key " + std::to_string(k));
                continue;
            }
            auto graph = ModuleGraph::Load(*path, root);
            if (!graph) {
                errors.insert(errors.end(), graph.errors().begin(), graph.errors().end());
                continue;
            }
            to[k] = std::make_shared<const ModuleGraph>(std::move(graph.value()));
        }
    };
    // Graphs are loaded only once the index has been read without errors, so a broken index is not
    // followed by a missing-key error for each number.
    if (errors.empty()) {
        fill(snaps, config.snaps, 1, 15, "snaps");
        fill(withChest, config.snapsWithChest, 0, 3, "snapsWithChest");
    }
    if (!errors.empty()) return Result<SnapFlowConfig>::Fail(std::move(errors));
    return Result<SnapFlowConfig>::Ok(std::move(config));
}

}  // namespace vm
