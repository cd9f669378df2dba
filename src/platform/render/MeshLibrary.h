#pragma once
// MeshLibrary: every mesh the renderer can draw, by small integer id. Meshes are added once
// and never removed or changed, so an id stays valid for the life of the process and a GPU
// renderer can upload each mesh lazily the first time it sees its id.
//
// The standard meshes are unit-sized primitives (see MeshBuilder) that model parts scale and
// place; keeping the set small is what lets a whole level draw in a few instanced calls.

#include "platform/render/MeshData.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

using MeshId = uint16_t;
inline constexpr MeshId kNoMesh = 0xFFFF;

// Ids of the built-in unit meshes, present in every library.
struct StandardMeshes {
    MeshId box = kNoMesh;       // 1 x 1 x 1
    MeshId cylinder = kNoMesh;  // radius 0.5, height 1, 10 sides
    MeshId prism = kNoMesh;     // radius 0.5, height 1, 6 sides (columns, coins seen edge-on)
    MeshId cone = kNoMesh;      // radius 0.5, height 1
    MeshId pyramid = kNoMesh;   // radius 0.5, height 1, 4 sides (spikes, roofs)
    MeshId sphere = kNoMesh;    // radius 0.5
    MeshId capsule = kNoMesh;   // radius 0.5, height 2
    MeshId plane = kNoMesh;     // 1 x 1 on y = 0
    MeshId ring = kNoMesh;      // inner 0.35, outer 0.5 on y = 0
    MeshId disc = kNoMesh;      // radius 0.5 on y = 0 (blob shadows)
    MeshId quad = kNoMesh;      // 1 x 1 facing +z (billboards)
};

class MeshLibrary {
  public:
    MeshLibrary();

    // The process-wide library that scene components refer to.
    static MeshLibrary& Shared();

    // Adds a mesh; a name already present returns the existing id (the new data is ignored).
    MeshId Add(std::string name, MeshData mesh);
    // Id of a named mesh, or kNoMesh.
    MeshId Find(std::string_view name) const;
    // The mesh of a valid id; references stay valid (meshes are never removed).
    const MeshData& Get(MeshId id) const;
    bool Contains(MeshId id) const { return id < Count(); }
    std::size_t Count() const;
    const StandardMeshes& standard() const { return standard_; }

  private:
    struct Entry {
        std::string name;
        std::unique_ptr<MeshData> mesh;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    StandardMeshes standard_;
};

}  // namespace vm
