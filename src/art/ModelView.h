#pragma once
// ModelView: the look of a template built from the game's model library (ModelLibrary.h,
// "model": "EnemyMelee", "OrcBoss", "Chest", ...), placed under the object at Awake with an
// optional offset and scale. For characters it also shows the object's Animator on the model's pose
// every frame: "Move"/"Patrol" walk, "Attack" and the super attacks swing, "Death" falls,
// "Upgrade" (the equipment preview's) cheers.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <string>
#include <string_view>

namespace vm {

class Animator;
class ModelPose;

class ModelView : public Component {
  public:
    std::string model;      // a ModelLibrary name
    Vec3 offset{0.0f};      // local position of the model
    float scale = 1.0f;     // uniform local scale of the model
    Ref<GameObject> built;  // the model's root, a child of this object

    // The pose state shown for an Animator state.
    static std::string_view PoseState(std::string_view animatorState);

    void Awake() override;
    void LateUpdate() override;

  private:
    Ref<Animator> animator_;
    Ref<ModelPose> pose_;
};

}  // namespace vm
