#pragma once
// ModelLibrary: the game's low-poly models, built in code as trees of scene objects whose
// leaves carry MeshRenderers of the standard unit meshes (so every model shares the same
// few instanced batches).
//
// Every model's root sits on the floor at its origin and faces +Z. Characters get a "Rig"
// child (see ModelPose), a ModelPose and a BlobShadow on the root; a weapon hangs under
// "Rig/WeaponArm". Moving parts are named: "Lid" (chest), "Blade" (saw), "Head" (hammer),
// "Water" (fountain), "Spikes" (spike trap). Names: see Names().
//
// The "Hero" carries two looks of each equipment piece, plain and equipped: "Rig/BootsPlain"
// and "Rig/BootsEquipped", "Rig/ArmorPlain" and "Rig/ArmorEquipped", and under
// "Rig/WeaponArm/Hand" "SwordPlain" and "SwordEquipped". It is built with the plain parts
// active and the equipped ones inactive; which show later is the game's business.

#include "platform/engine/Math.h"

#include <string_view>
#include <vector>

namespace vm {

class GameObject;
class Scene;

class ModelLibrary {
  public:
    // Every model name Build accepts.
    static const std::vector<std::string_view>& Names();

    // Builds the named model under `parent` (or as a root) at the parent's origin. Unknown
    // names log an error and return null.
    static GameObject* Build(Scene& scene, std::string_view name, GameObject* parent = nullptr);
    static GameObject* Build(Scene& scene, std::string_view name, const Vec3& position,
                             float yawDegrees = 0.0f, GameObject* parent = nullptr);
};

}  // namespace vm
