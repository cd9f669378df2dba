#pragma once
// ModuleGraph: which module kinds a level is made of and how they connect: a tree of rooms,
// rooted at the spawn room, each naming the kind of module it takes and the room it hangs off.
// A room's children are listed in the order its doors will be walked. Content format
// (content/graphs/*.json):
//   {"name": "snaps 4",
//    "rooms": [{"id": "S", "kind": "spawn"},
//              {"id": "C1", "kind": "corridor", "from": "S"},
//              {"id": "F", "kind": "finish", "from": "C1", "locked": true}]}
// `locked`: the opening into this room holds a locked door (on the parent's side).

#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct GraphRoom {
    std::string id;
    std::string kind;
    int parent = -1;  // index in `rooms`, -1 for the spawn room
    bool locked = false;
};

struct ModuleGraph {
    std::string name;
    std::string file;
    std::vector<GraphRoom> rooms;  // the spawn room first; parents before their children

    // Children of room `index`, in door order.
    std::vector<int> Children(int index) const;

    [[nodiscard]] static Result<ModuleGraph> Load(std::string_view path,
                                                  const ContentRoot& root = ContentRoot::Global());
    [[nodiscard]] static Result<ModuleGraph> Parse(std::string_view text, std::string name);
};

}  // namespace vm
