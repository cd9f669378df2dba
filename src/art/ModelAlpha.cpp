/*
 * Stores one alpha in the w of each mesh colour below an object, immediately.
 */
#include "art/ModelAlpha.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace vm {

void SetModelAlpha(GameObject& root, float alpha) {
    for (MeshRenderer* mesh : root.GetComponentsInChildren<MeshRenderer>(true))
        mesh->colour.w = alpha;
}

}  // namespace vm
