#pragma once
// Object templates: recipes for a tree of objects with their components, loaded from content
// (platform/content) or built in code. Scene::Instantiate makes a copy.

#include "platform/engine/Math.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vm {

struct ComponentRecipe {
    std::string type;            // name registered with ComponentRegistry
    nlohmann::json params = nlohmann::json::object();  // read by the type's loader
};

struct PrefabNode {
    std::string name = "GameObject";
    Vec3 position{0.0f};
    Quat rotation = IdentityQuat();
    Vec3 scale{1.0f};
    bool active = true;
    int layer = 0;
    std::vector<ComponentRecipe> components;
    std::vector<PrefabNode> children;
};

struct Prefab {
    std::string id;          // e.g. "enemies/melee"
    std::string sourceFile;  // for error messages; empty for templates built in code
    PrefabNode root;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

// Every template the game has loaded, by id.
class PrefabLibrary {
public:
    static PrefabLibrary& Global();
    void Add(PrefabPtr prefab) { prefabs_[prefab->id] = std::move(prefab); }
    // Null when no template has that id.
    PrefabPtr Find(const std::string& id) const;
    void Clear() { prefabs_.clear(); }
    const std::map<std::string, PrefabPtr>& All() const { return prefabs_; }

private:
    std::map<std::string, PrefabPtr> prefabs_;
};

}  // namespace vm
