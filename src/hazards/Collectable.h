#pragma once
// Collectable: a pooled resource pickup (gold coins and scrolls from enemies and chests; the
// game data center's `poolCollectable`).
//
// Life: taken from the pool (OnGet) -> Init jumps it to a spot (height 2, 0.4 s) -> landed:
// spins at 50 deg/s, magnet armed (isRotate) -> the hero's chest point within 1.5, or the
// room's payout (OnActiveCoin): flies in (lerp by frame time x speedFly) -> within 0.2:
// pays into the wallet and goes back to the pool. A coin still in its jump is not magnetised
// but can be sent flying. Giving a coin back ends its jump, so a reclaimed coin never arms.
//
// The hero's chest point is the hero's position + (0, 1, 0).

#include "core/Pool.h"
#include "economy/ResourceType.h"
#include "platform/content/SerializedDictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <string>

namespace vm {

// ResourceType -> the child model shown for that resource.
using Models = SerializedDictionary<ResourceType, Ref<GameObject>>;

class Collectable : public Component, public IPoolable {
  public:
    static constexpr float kJumpHeight = 2.0f;
    static constexpr float kJumpTime = 0.4f;
    static constexpr float kSpinSpeed = 50.0f;      // degrees per second while idle
    static constexpr float kMagnetDistance = 1.5f;  // from the hero's chest point
    static constexpr float kCollectDistance = 0.2f;

    Models models;
    ResourceType resourceType = ResourceType::Gold;
    float value = 0.0f;
    float speedFly = 8.0f;     // homing factor per second (template)
    bool isActive = false;     // flying to the hero
    bool isReclaimed = false;  // back in the pool
    bool isRotate = false;     // landed: spinning, magnet armed
    TweenHandle jump;          // the running jump, ended on reclaim

    // Shows the model of `resourceType` and jumps to `posToFly` (world).
    void Init(const Vec3& posToFly, ResourceType resourceType, float value);
    // Sends it flying to the hero (the room's payout).
    void OnActiveCoin();
    void DisactiveCoin() { isActive = false; }

    // Pool hooks: OnGet clears the flags and shows it; OnReclaim ends the jump, sets
    // isReclaimed, clears isRotate, unparents and hides it.
    void OnGet() override;
    void OnReclaim() override;

    // Binds the models by the resource names ("Gold", "GoldKey", "Scroll", "Gem").
    void Awake() override;
    void Update() override;

    // " <color=white>+V</color><sprite="Res" index=0>", V in the general short format.
    static std::string PickupText(ResourceType resourceType, float value);

  private:
    void Collect();
};

}  // namespace vm
