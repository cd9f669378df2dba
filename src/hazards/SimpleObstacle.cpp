/*
 * Drives the moving part of a saw or hammer from the Animator's normalized time, and retires the
 * trap on StopWork. Awake gathers the triggers' colliders, Start sets damage and direction, and
 * Update poses objClose until stopped_ is set, after which the put-away tween has the part to
 * itself.
 */
#include "hazards/SimpleObstacle.h"

#include "core/PhysicsLayers.h"
#include "hazards/DeathTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace vm {

namespace {
constexpr float kPutAwayTime = 0.7f;
constexpr float kHammerPutAwayTime = 0.5f;
constexpr float kSawSunkHeight = -2.0f;
constexpr float kHammerSwing = 60.0f;  // degrees each way
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void SimpleObstacle::Awake() {
    // Must come first: it fills deathTriggers, which the collider search reads.
    Obstacle::Awake();
    if (colliders.empty())
        for (const Ref<DeathTrigger>& t : deathTriggers)
            if (DeathTrigger* trigger = t.Get())
                for (Collider* c : trigger->gameObject().GetComponents<Collider>())
                    colliders.emplace_back(c);
}

void SimpleObstacle::Start() {
    animator = GetComponent<Animator>();
    InitTrigers();
    const bool reversible = obstacleType == ObstacleType::Ground_Saw ||
                            obstacleType == ObstacleType::Double_Saw ||
                            obstacleType == ObstacleType::Hammer;
    // The sign is flipped rather than set, so a speed of 1.5 becomes -1.5 and keeps its pace.
    if (isReverse && reversible)
        if (Animator* anim = animator.Get()) anim->SetFloat("Speed", -anim->GetFloat("Speed"));
}

void SimpleObstacle::Update() {
    const Animator* anim = animator.Get();
    GameObject* part = objClose.Get();
    if (stopped_ || !anim || !anim->enabled() || !part) return;
    const float phase = anim->normalizedTime();
    // A hammer at phase 0.25 stands at +60 degrees and at 0.75 at -60. A saw drops whole loops, so
    // phase 2.25 gives 90 degrees; floor also keeps a backwards phase in range, -0.25 becoming
    // 0.75, or 270 degrees.
    if (obstacleType == ObstacleType::Hammer)
        part->SetLocalEulerAngles({0.0f, 0.0f, kHammerSwing * std::sin(kTwoPi * phase)});
    else
        part->SetLocalEulerAngles({0.0f, 360.0f * (phase - std::floor(phase)), 0.0f});
}

void SimpleObstacle::StopWork() {
    if (stopped_) return;
    stopped_ = true;
    if (Animator* anim = animator.Get()) anim->SetEnabled(false);
    for (const Ref<Collider>& ref : colliders) {
        Collider* c = ref.Get();
        if (!c) continue;
        c->gameObject().SetLayer(kWallLayer);
        c->isTrigger = false;
        // A sunk or shrunk saw is gone from the floor plane: it neither hurts nor blocks.
        if (obstacleType == ObstacleType::Double_Saw || obstacleType == ObstacleType::Ground_Saw)
            c->SetEnabled(false);
    }
    GameObject* part = objClose.Get();
    if (!part) return;
    switch (obstacleType) {
        case ObstacleType::Ground_Saw:
            // Not relative: -2 is the height to reach, not a distance to sink.
            Tween::MoveAxis(part, Axis::Y, kSawSunkHeight, kPutAwayTime).SetEase(Ease::InBack);
            break;
        case ObstacleType::Double_Saw:
            Tween::Scale(part, 0.0f, kPutAwayTime).SetEase(Ease::InBack);
            break;
        case ObstacleType::Hammer:
            Tween::LocalRotate(part, Vec3(-90.0f, 90.0f, 180.0f), kHammerPutAwayTime);
            break;
        case ObstacleType::Spike:
            break;
    }
}

}  // namespace vm
