/*
 * Keeps an append-only list of named meshes in which a mesh's id is its index. The constructor
 * fills it with the unit primitives through Add, which is open to other callers too. Get, Find and
 * Count read the same list, and one mutex guards it.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/engine/Assert.h"
#include "platform/render/MeshBuilder.h"

namespace vm {

MeshLibrary::MeshLibrary() {
    standard_.box = Add("Box", MeshBuilder::Box());
    standard_.cylinder = Add("Cylinder", MeshBuilder::Cylinder(0.5f, 1.0f, 10));
    standard_.prism = Add("Prism", MeshBuilder::Cylinder(0.5f, 1.0f, 6));
    standard_.cone = Add("Cone", MeshBuilder::Cone(0.5f, 1.0f, 10));
    standard_.pyramid = Add("Pyramid", MeshBuilder::Cone(0.5f, 1.0f, 4));
    standard_.sphere = Add("Sphere", MeshBuilder::Sphere(0.5f, 6, 10));
    standard_.capsule = Add("Capsule", MeshBuilder::Capsule(0.5f, 2.0f, 3, 10));
    standard_.plane = Add("Plane", MeshBuilder::Plane());
    standard_.ring = Add("Ring", MeshBuilder::Ring(0.35f, 0.5f, 16));
    standard_.disc = Add("Disc", MeshBuilder::Ring(0.0f, 0.5f, 16));
    MeshData quad;
    quad.AddQuad({-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f},
                 {-0.5f, 0.5f, 0.0f});
    standard_.quad = Add("Quad", std::move(quad));
}

MeshLibrary& MeshLibrary::Shared() {
    // Built on the first call; C++ runs this initialisation once even with several threads.
    static MeshLibrary library;
    return library;
}

MeshId MeshLibrary::Add(std::string name, MeshData mesh) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return MeshId(i);
    // Keeps the largest id at 0xFFFE, so that no mesh is given kNoMesh.
    VM_ASSERT(entries_.size() < kNoMesh);
    // The mesh sits behind a pointer, so its address holds when the vector grows; the reference
    // Get returns after unlocking depends on that.
    entries_.push_back({std::move(name), std::make_unique<MeshData>(std::move(mesh))});
    return MeshId(entries_.size() - 1);
}

MeshId MeshLibrary::Find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return MeshId(i);
    return kNoMesh;
}

const MeshData& MeshLibrary::Get(MeshId id) const {
    std::lock_guard lock(mutex_);
    VM_ASSERT(id < entries_.size());
    return *entries_[id].mesh;
}

std::size_t MeshLibrary::Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace vm
