/*
 * Turns graph JSON into a ModuleGraph. Load and Parse differ only in where the text comes from;
 * both pass the opened file to Read, which takes the rooms in file order and resolves each parent
 * id to an index. Read gathers its errors in one list and returns a graph only when that list is
 * empty.
 */
#include "dungeon/layout/ModuleGraph.h"

#include "platform/content/ContentFile.h"

#include <map>

namespace vm {
namespace {

Result<ModuleGraph> Read(const ContentFile& file, std::string name) {
    std::vector<std::string> errors;
    ContentReader top = file.Reader(errors);
    ModuleGraph graph;
    graph.file = std::move(name);
    top.Read("name", graph.name);
    std::map<std::string, int> ids;
    top.ForEach("rooms", [&](ContentReader& r) {
        GraphRoom room;
        r.Read("id", room.id);
        r.Read("kind", room.kind);
        std::string from;
        if (r.ReadOptional("from", from)) {
            // Only rooms already read are in the map, so a parent's index is lower than its
            // child's and no cycle can form. A room naming itself fails too, as its id is added
            // further down.
            auto it = ids.find(from);
            if (it == ids.end())
                r.Error("from", "no earlier room has the id \"" + from + "\"");
            else
                room.parent = it->second;
        } else if (!graph.rooms.empty()) {
            r.Error("from", "missing: every room but the first hangs off an earlier one");
        }
        r.ReadOptional("locked", room.locked);
        if (graph.rooms.empty() && room.kind != "spawn")
            r.Error("kind", "the first room must be of kind \"spawn\"");
        // The index is the size before push_back, so this must run before the room is appended.
        if (!ids.emplace(room.id, int(graph.rooms.size())).second)
            r.Error("id", "repeats the id \"" + room.id + "\"");
        graph.rooms.push_back(std::move(room));
    });
    top.Finish();
    if (errors.empty() && graph.rooms.empty()) top.Error("rooms", "expected at least one room");
    if (!errors.empty()) return Result<ModuleGraph>::Fail(std::move(errors));
    return Result<ModuleGraph>::Ok(std::move(graph));
}

}  // namespace

std::vector<int> ModuleGraph::Children(int index) const {
    std::vector<int> out;
    // Ascending indexes keep the file's order among siblings.
    for (int i = 0; i < int(rooms.size()); ++i)
        if (rooms[std::size_t(i)].parent == index) out.push_back(i);
    return out;
}

Result<ModuleGraph> ModuleGraph::Load(std::string_view path, const ContentRoot& root) {
    auto file = ContentFile::Load(path, root);
    if (!file) return Result<ModuleGraph>::Fail(file.errors());
    return Read(file.value(), root.DisplayName(path));
}

Result<ModuleGraph> ModuleGraph::Parse(std::string_view text, std::string name) {
    auto file = ContentFile::Parse(text, name);
    if (!file) return Result<ModuleGraph>::Fail(file.errors());
    return Read(file.value(), std::move(name));
}

}  // namespace vm
