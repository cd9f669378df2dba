/*
 * Builds a library model at Awake, then copies the Animator's state and progress to its ModelPose
 * at each LateUpdate. Without a pose or an Animator, the model stays as built.
 */
#include "art/ModelView.h"

#include "art/ModelLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/render/ModelPose.h"

#include <cmath>

namespace vm {

std::string_view ModelView::PoseState(std::string_view state) {
    if (state == "Move" || state == "Patrol") return "Move";
    if (state == "Attack" || state == "SuperAttack_1" || state == "SuperAttack_2") return "Attack";
    if (state == "Death") return "Death";
    if (state == "Upgrade") return "Upgrade";
    return "Idle";
}

void ModelView::Awake() {
    // An empty name means no model; passed on, it would make Build log an error.
    if (model.empty()) return;
    GameObject* root = ModelLibrary::Build(scene(), model, &gameObject());
    if (!root) return;
    root->SetLocalPosition(offset);
    root->SetLocalScale(Vec3(scale));
    built = root;
    pose_ = root->GetComponent<ModelPose>();
    animator_ = GetComponent<Animator>();
}

void ModelView::LateUpdate() {
    ModelPose* pose = pose_.Get();
    const Animator* anim = animator_.Get();
    if (!pose || !anim) return;
    const std::string_view state = PoseState(anim->currentStateName());
    // For looping states only the fraction counts: 2.25 becomes 0.25 below.
    float t = anim->normalizedTime();
    // Looping clips: the place in this pass; the one-shot clips hold their last pose.
    if (state != "Death" && state != "Upgrade") t -= std::floor(t);
    pose->Set(state, t);
}

}  // namespace vm
