#include "dungeon/DungeonLinks.h"

#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"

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

Vec3 DungeonLinks::HeroPosition() {
    GameObject* h = Hero();
    return h ? h->position() : Vec3(0.0f);
}

bool DungeonLinks::IsHero(const Collider& other) {
    return other.gameObject().layer() == kHeroLayer;
}

void DungeonLinks::FloatTextOverHero(const std::string& richText, float lifetime) {
    if (!floatText) return;
    const float r = float(Random::Range(-1, 2));
    floatText(HeroPosition() + Vec3(r, 2.0f, 0.0f), richText, lifetime);
}

}  // namespace vm
