/*
 * Moves a resting key to the hero and banks it. Update drives it through three stages kept in two
 * flags: spinning in place, following once the hero is near, and collected, after which it does
 * nothing more.
 */
#include "dungeon/Key.h"

#include "core/GameDataCenter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "progression/QuestManager.h"
#include "services/AudioManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace vm {
namespace {
Vec3 AboveHero() {
    const Player* hero = Player::Instance();
    return (hero ? hero->gameObject().position() : Vec3(0.0f)) + Vec3(0, 1.0f, 0);
}
}  // namespace

void Key::Update() {
    if (isCollected) return;
    RotateIdle();
    if (!Player::Instance()) return;
    // The range is tested until the chase starts; after that the key follows however far the hero
    // runs.
    if (!isFollow) {
        if (glm::distance(gameObject().position(), AboveHero()) >= 1.5f) return;
        isFollow = true;
    }
    Follow();
}

void Key::RotateIdle() {
    gameObject().Rotate({0, 50.0f * Time::DeltaTime(), 0}, Space::Self);
}

void Key::Follow() {
    const Vec3 target = AboveHero();
    const Vec3 p = gameObject().position();
    // At 60 frames per second this is 0.5, so from 1.5 away a still hero is reached through 0.75,
    // 0.375 and 0.1875, which collects on the third frame. The cap stops frames longer than 1/30 s
    // from overshooting.
    const float t = std::min(1.0f, 30.0f * Time::DeltaTime());
    gameObject().SetPosition(p + (target - p) * t);
    if (glm::distance(gameObject().position(), target) < 0.2f) Collect();
}

void Key::Collect() {
    if (QuestManager* q = QuestManager::Instance())
        q->UpdateProgressQuest(QuestType::CollectKeys, 1.0f);
    if (AudioManager* a = AudioManager::Instance()) a->Play(AudioType::Coin);
    GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->resourceData) data->resourceData->GetResource(resourceType).AddRes(1.0f);
    ShowNumbers();
    isFollow = false;
    isCollected = true;
    gameObject().SetActive(false);
}

void Key::ShowNumbers() {
    FloatTextManager::SpawnOverHero(
        " <color=white>+1</color><sprite=\"" + std::string(EnumName(resourceType)) + "\" index=0>",
        1.0f);
}

}  // namespace vm
