/*
 * Gives each test a running scene with one hero, plus helpers that step time, add enemies and
 * reach the hero's animator and mover. SetUp registers the systems, runs the base set-up, makes
 * sure the animator controllers are loaded, creates the bonus manager and the hero, and then runs
 * one frame so that the hero is initialised before a test body starts. Derived fixtures must call
 * this SetUp first, since hero, bonuses and input are null until then.
 */
#pragma once
// A fresh install with the hero built as the game builds it, the world systems it runs on
// (tweens, animation, physics, input), the bonus manager and panel, and enemies that record
// the damage they take.

#include "../economy/GameDataFixture.h"
#include "enemies/Enemy.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "player/AnimationPlayerController.h"
#include "player/HeroBuilder.h"
#include "player/HeroModelManager.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "player/Spear.h"
#include "progression/BonusManager.h"
#include "progression/BonusPanel.h"

#include <vector>

namespace vm {

// An enemy that only records the hits it takes.
class DummyEnemy : public Enemy {
  public:
    struct Hit {
        float damage;
        bool isCrit;
    };
    std::vector<Hit> hits;
    // Empty overrides keep the base class's own start and per-frame behaviour out of the tests.
    void Awake() override {}
    void Update() override {}
    // Hit points are left alone, so a dummy survives any number of hits; a test that needs a dead
    // one sets isDeath itself.
    void ApplyDamage(float valueDamage, bool isCrit, bool /*fromPlayer*/) override {
        hits.push_back({valueDamage, isCrit});
    }
};

class HeroFixture : public GameDataFixture {
  protected:
    void SetUp() override {
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<AnimationSystem>();
        engine.AddSystem<PhysicsWorld>();
        input = &engine.AddSystem<InputSystem>();
        GameDataFixture::SetUp();
        // The library is global and outlives a single test, so the directory is read only when the
        // hero's controller is not there yet.
        if (!AnimatorControllerLibrary::Global().Find("hero")) {
            ASSERT_TRUE(AnimatorControllerLibrary::Global().LoadDirectory(VM_CONTENT_DIR "/anim"));
        }
        bonuses = &engine.scene().CreateObject("Bonuses")->AddComponent<BonusManager>();
        hero = BuildHero(engine.scene())->GetComponent<Player>();
        ASSERT_EQ(Player::Instance(), hero);
        // The roll is static. It is cleared here and in TearDown so that a roll forced by one test
        // cannot decide the criticals of the next.
        Player::rollCritical = {};
        Frames(1);  // Start: the hero's Init
    }
    void TearDown() override {
        Player::rollCritical = {};
        GameDataFixture::TearDown();
    }

    void Frames(int n) { engine.RunFrames(n, 1.0 / 60.0); }
    // Rounds to the nearest frame: 1.9 s gives 114 frames even if the product comes out slightly
    // below 114.
    void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }

    DummyEnemy& AddEnemy(Vec3 position) {
        GameObject* o = engine.scene().CreateObject("Enemy");
        o->SetPosition(position);
        auto& e = o->AddComponent<DummyEnemy>();
        e.hpMax = 40.0f;
        e.hp = 40.0f;
        // With an empty Awake() the dummy does not register itself, so it is put on the dungeon's
        // enemy list by hand.
        dung->enemies.emplace_back(&e);
        return e;
    }
    Vec3 HeroPosition() const { return hero->gameObject().position(); }
    Animator& HeroAnimator() { return *hero->heroModelManager->currentModel->animator.Get(); }
    PlayerMoveController& Mover() { return *PlayerMoveController::Instance(); }

    InputSystem* input = nullptr;
    BonusManager* bonuses = nullptr;
    Player* hero = nullptr;
};

}  // namespace vm
