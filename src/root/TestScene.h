#pragma once
// Sandbox scenes for looking at the renderer (the app's --scene flag, the screenshot test and
// the render benchmark).
//
// RenderTestScene: one furnished room seen from the game camera: floor, walls and a gate, the
// hero, the four enemy kinds (one fallen), coins, pickups, a chest, traps and a fountain;
// effects (sparkles, a magic orb, an archer's aim line) and placeholder hit-point bars over
// heads through its effects feed. Update() plays the poses and spins the pickups.
//
// BuildBusyLevel: a grid of rooms like a full level (30 rooms of floor and walls, 40
// characters, 100 pickups by default), for draw-call and submission measurements.

#include "platform/engine/Ref.h"
#include "platform/render/EffectsFrame.h"
#include "platform/render/RenderCamera.h"

#include <vector>

namespace vm {

class GameObject;
class Scene;

class RenderTestScene : public IEffectsFeed {
  public:
    explicit RenderTestScene(Scene& scene);

    const FixedCamera& camera() const { return camera_; }
    GameObject* hero() const { return hero_.Get(); }

    // Advances the scene's little show by `dt` seconds. `move` steers the hero (x right,
    // y away from the camera, length up to 1); zero leaves it attacking the nearest goblin.
    void Update(float dt, const Vec2& move = Vec2(0.0f));
    void Collect(EffectsFrame& frame, const RenderCamera& camera) override;

  private:
    struct Actor {
        Ref<GameObject> object;
        float health = 1.0f;  // 0..1, shown by the bar
        float barHeight = 2.0f;
        float phase = 0.0f;
    };

    FixedCamera camera_;
    Ref<GameObject> hero_;
    std::vector<Actor> enemies_;
    std::vector<Ref<GameObject>> spinners_;  // coins, gems, keys, scrolls
    Ref<GameObject> saw_;
    Ref<GameObject> fountain_;
    Ref<GameObject> shamanOrb_;
    Ref<GameObject> archer_;
    float time_ = 0.0f;
};

struct BusyLevelSpec {
    int rooms = 30;
    int characters = 40;
    int pickups = 100;
};

// Builds the level and returns the camera that frames all of it.
FixedCamera BuildBusyLevel(Scene& scene, const BusyLevelSpec& spec = {});

}  // namespace vm
