#pragma once
// Object templates from content files (the format is in docs/content.md):
//   {"id": "enemies/melee", "root": {"name": .., "position": [..], "rotation": [..] (Euler
//    degrees), "scale": [..], "active": .., "layer": .., "components": [{"type": "Name", ..}],
//    "children": [..]}}
// Loading validates everything before a template is registered: the structure, that every
// component type is registered with ComponentRegistry::Global(), that each component's
// parameters pass its loader (run on a throwaway instance), and that every template a
// parameter names exists.

#include "platform/content/ContentFile.h"
#include "platform/content/ContentRoot.h"
#include "platform/engine/Prefab.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// The outcome of loading many files: how many loaded, and every error of all of them.
struct [[nodiscard]] ContentStatus {
    std::size_t loaded = 0;
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }
    // Every error, one a line; empty when all is well.
    std::string Message() const;
};

// Reads one template from an already parsed file. References to other templates are
// resolved against PrefabLibrary::Global() (or deferred, see PrefabRefCheck).
[[nodiscard]] Result<PrefabPtr> ReadPrefab(const ContentFile& file);

// Reads one template file and registers it in PrefabLibrary::Global() when it has no error.
[[nodiscard]] Result<PrefabPtr> LoadPrefab(std::string_view relativePath,
                                           const ContentRoot& root = ContentRoot::Global());

// Loads every template file under <root>/<folder>, checks the references between them once
// all are read, and registers each template without errors in PrefabLibrary::Global().
// Reports the errors of every file, and a duplicate id or a missing folder.
ContentStatus LoadAllPrefabs(std::string_view folder,
                             const ContentRoot& root = ContentRoot::Global());

}  // namespace vm
