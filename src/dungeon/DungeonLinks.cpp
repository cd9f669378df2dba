/*
 * Connects the dungeon code to the hero, camera, bonuses and floating text through replaceable
 * functions. WireGame fills the links and Reset empties them, and both act on static state shared
 * by the whole program. The helpers sit on top of the links and cope with an empty one.
 */
#include "dungeon/DungeonLinks.h"

#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "player/CameraController.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "progression/BonusManager.h"

namespace vm {

void DungeonLinks::Reset() {
    hero = {};
    spawnToStart = {};
    trowSpear = {};
    upgradeEffect = {};
    heroHp = {};
    heroHpMax = {};
    finishDung = {};
    setCameraBlend = {};
    isBonusActive = {};
    floatText = {};
}

void DungeonLinks::WireGame() {
    // The instance is looked up inside the lambda, not captured, so wiring may happen before the
    // player exists and survives the player being replaced.
    hero = []() -> GameObject* {
        Player* p = Player::Instance();
        return p ? &p->gameObject() : nullptr;
    };
    spawnToStart = [](const Vec3& pos) {
        if (Player* p = Player::Instance()) p->SpawnToStart(pos);
    };
    trowSpear = [](Enemy* enemy) {
        if (Player* p = Player::Instance()) p->TrowSpear(enemy);
    };
    upgradeEffect = [] {
        if (Player* p = Player::Instance()) p->UpgradeEffect();
    };
    // With no player, both health links answer 0.
    heroHp = [] {
        Player* p = Player::Instance();
        return p ? p->hp : 0.0f;
    };
    heroHpMax = [] {
        Player* p = Player::Instance();
        return p ? float(p->hpMax) : 0.0f;
    };
    finishDung = [] {
        if (Player* p = Player::Instance()) p->FinishDung();
    };
    setCameraBlend = [](float seconds) {
        if (CameraController* c = CameraController::Instance()) c->SetTimeTween(seconds);
    };
    isBonusActive = [](BonusType type) {
        BonusManager* b = BonusManager::Instance();
        return b && b->CheckActiveBonus(type);
    };
    floatText = [](const Vec3& position, const std::string& text, float lifetime) {
        FloatTextManager::Spawn(NumberType::Other, lifetime, position, text);
    };
}

Vec3 DungeonLinks::HeroPosition() {
    GameObject* h = Hero();
    // Without a hero this is the world origin, which callers cannot tell from a real position.
    return h ? h->position() : Vec3(0.0f);
}

bool DungeonLinks::IsHero(const Collider& other) {
    // The layer alone decides, so this works without a Player or a wired hero link.
    return other.gameObject().layer() == kHeroLayer;
}

void DungeonLinks::FloatTextOverHero(const std::string& richText, float lifetime) {
    if (!floatText) return;
    // The integer range leaves out its upper bound, hence 2 to get -1, 0 or 1.
    const float r = float(Random::Range(-1, 2));
    floatText(HeroPosition() + Vec3(r, 2.0f, 0.0f), richText, lifetime);
}

}  // namespace vm
