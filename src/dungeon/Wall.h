#pragma once
// Wall: one wall of a room with its look before (bad) and after (normal) the room is cleared,
// each with up to two alternative variants.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace vm {

class Wall : public Component {
  public:
    // With two or more variants: shows one of the first two (even chance), hides the other.
    void InitBadWall();
    void InitNormalWall();
    // Cleared: hides badWall; normalWall rises 2 units from below over 0.2 s (out-back).
    void OnNormalWall();

    Ref<GameObject> badWall, normalWall;
    std::vector<Ref<GameObject>> badVariants, normalVariants;
    Ref<GameObject> changeEffect;  // played (shown) when the wall changes
};

}  // namespace vm
