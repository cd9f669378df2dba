#pragma once
// PrefabRef: a component parameter that names another template by id ("projectile": "arrow").
// Read through a ContentReader or ParamReader, it resolves the id through
// PrefabLibrary::Global(): at instantiation `prefab` is the template. While a folder of
// templates is being loaded, ids not loaded yet are collected and checked once the whole
// folder is in (see LoadAllPrefabs), so templates may name each other in any order.

#include "platform/content/ContentReader.h"
#include "platform/engine/Prefab.h"

#include <set>
#include <string>
#include <vector>

namespace vm {

struct PrefabRef {
    std::string id;
    PrefabPtr prefab;  // null until resolved, and for an id no template has
    explicit operator bool() const { return prefab != nullptr; }
};

template <>
struct ContentValue<PrefabRef> {
    static bool Read(const nlohmann::json& j, PrefabRef& out);
    static std::string Expected() { return "a template id (a non-empty string)"; }
    static nlohmann::json Write(const PrefabRef& v) { return v.id; }
    // Resolves the id, or defers the check while a PrefabRefCheck is collecting.
    static void Check(ContentReader& reader, PrefabRef& ref);
};

// While one is alive, template ids that are not in the library yet are collected here instead
// of being reported at once. Scoped; one at a time.
class PrefabRefCheck {
  public:
    PrefabRefCheck();
    ~PrefabRefCheck();
    PrefabRefCheck(const PrefabRefCheck&) = delete;
    PrefabRefCheck& operator=(const PrefabRefCheck&) = delete;

    static PrefabRefCheck* Active();
    void Defer(std::string id, std::string file, std::string error);
    // Reports each collected id that neither the library nor `knownIds` holds; returns the
    // files that named such an id.
    std::set<std::string> Report(const std::set<std::string>& knownIds,
                                 std::vector<std::string>& errors) const;

  private:
    struct Pending {
        std::string id;
        std::string file;
        std::string error;  // the message to give if it stays unresolved
    };
    std::vector<Pending> pending_;
    PrefabRefCheck* previous_;
};

}  // namespace vm
