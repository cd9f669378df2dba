/*
 * Keeps two process-wide lists of live components, one for MeshRenderer and one for BlobShadow.
 * Awake adds a component and OnDestroy takes it out, which must happen before the object is freed,
 * because the lists hold plain pointers.
 */
#include "platform/render/MeshRenderer.h"

namespace vm {
namespace {

// Swap-remove registry: O(1) add and remove, each item knows its own slot.
template <class T>
struct Registry {
    std::vector<T*> items;

    void Add(T* item, std::size_t& index, bool& registered) {
        if (registered) return;
        index = items.size();
        items.push_back(item);
        registered = true;
    }
    template <class IndexOf>
    void Remove(std::size_t& index, bool& registered, IndexOf indexOf) {
        if (!registered) return;
        T* last = items.back();
        // Removing A from {A, B, C} puts C in slot 0, sets C's index to 0 and drops the last slot.
        // Removing the last item just writes it over itself.
        items[index] = last;
        indexOf(*last) = index;
        items.pop_back();
        registered = false;
    }
};

Registry<MeshRenderer>& Renderers() {
    static Registry<MeshRenderer> r;
    return r;
}
Registry<BlobShadow>& Shadows() {
    static Registry<BlobShadow> r;
    return r;
}

}  // namespace

void MeshRenderer::Awake() {
    Renderers().Add(this, registryIndex_, registered_);
}

void MeshRenderer::OnDestroy() {
    Renderers().Remove(registryIndex_, registered_,
                       [](MeshRenderer& m) -> std::size_t& { return m.registryIndex_; });
}

// This is the live list: waking or destroying a renderer while looping over it can invalidate
// iterators or change the order.
const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Renderers().items;
}

void BlobShadow::Awake() {
    Shadows().Add(this, registryIndex_, registered_);
}

void BlobShadow::OnDestroy() {
    Shadows().Remove(registryIndex_, registered_,
                     [](BlobShadow& s) -> std::size_t& { return s.registryIndex_; });
}

const std::vector<BlobShadow*>& BlobShadow::All() {
    return Shadows().items;
}

}  // namespace vm
