#pragma once
// DungeonLinks: what the dungeon asks of the hero, its camera, the floating numbers and the
// bonus manager, in one seam: WireGame() points them at Player, CameraController, BonusManager
// and FloatTextManager (the dungeon manager does so when it is created); tests put their own. Every
// link may be empty; an empty link does nothing and answers a neutral value (no hero, full health,
// no bonus).

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "progression/BonusType.h"

#include <functional>
#include <string>

namespace vm {

class Collider;
class Enemy;

struct DungeonLinks {
    // Player::Instance()'s object.
    static inline std::function<GameObject*()> hero;
    // Player.SpawnToStart(position): places the hero at the start of a new level.
    static inline std::function<void(const Vec3&)> spawnToStart;
    // Player.TrowSpear(enemy).
    static inline std::function<void(Enemy*)> trowSpear;
    // Player.UpgradeEffect(): the hero's upgrade particles.
    static inline std::function<void()> upgradeEffect;
    // The hero's hit points and maximum.
    static inline std::function<float()> heroHp;
    static inline std::function<float()> heroHpMax;
    // Player.FinishDung(): stops the run timer, CompleteLvl, hides the hero.
    static inline std::function<void()> finishDung;
    // CameraController.SetTimeTween(seconds): the camera's blend time.
    static inline std::function<void(float)> setCameraBlend;
    // BonusManager.CheckActiveBonus(type).
    static inline std::function<bool(BonusType)> isBonusActive;
    // A floating number of the kind Other at `position` with `richText`, living `lifetime` s.
    static inline std::function<void(const Vec3&, const std::string&, float)> floatText;

    // Empties every link (tests).
    static void Reset();
    // Points every link at the game's own classes (Player, CameraController, BonusManager,
    // FloatTextManager), each read through its Instance at the time of the call.
    static void WireGame();

    // ---- helpers over the links
    static GameObject* Hero() { return hero ? hero() : nullptr; }
    static Vec3 HeroPosition();
    // The hero's collider is on physics layer 3.
    static bool IsHero(const Collider& other);
    static void SetCameraBlend(float seconds) {
        if (setCameraBlend) setCameraBlend(seconds);
    }
    static bool IsBonusActive(BonusType type) { return isBonusActive && isBonusActive(type); }
    // At the hero's position + (r, 2, 0), r one of -1, 0, 1.
    static void FloatTextOverHero(const std::string& richText, float lifetime);
};

inline constexpr int kHeroLayer = 3;
inline constexpr int kWallLayer = 0;
inline constexpr int kRoomTriggerLayer = 1;  // room volumes: not walls, not the hero
inline constexpr int kDoorLayer = 6;
inline constexpr uint32_t kDoorMask = 1u << kDoorLayer;

}  // namespace vm
