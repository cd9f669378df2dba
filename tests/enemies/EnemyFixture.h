#pragma once
// A fresh install with the systems a fight needs (tweens, physics, animation), the content's
// enemy and hazard templates, the dungeon manager, the game data center with the content's
// coin pool, a hero standing at the origin and a room with a spawner.

#include "dungeon/RoomDung.h"
#include "dungeon/Spawner.h"
#include "economy/GameDataFixture.h"
#include "enemies/Enemy.h"
#include "hazards/Collectable.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/content/PrefabLoader.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "player/Player.h"
#include "root/EnemyComponents.h"
#include "root/WorldComponents.h"

#include <memory>

namespace vm {

class EnemyFixture : public GameDataFixture {
  protected:
    void SetUp() override {
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<AnimationSystem>();
        (void)AnimatorControllerLibrary::Global().LoadDirectory(VM_CONTENT_DIR "/anim");
        RegisterAnimationComponents(ComponentRegistry::Global());
        RegisterEffectsComponents(ComponentRegistry::Global());
        RegisterEnemyComponents(ComponentRegistry::Global());
        RegisterWorldComponents(ComponentRegistry::Global());
        // The content's templates, before the data root looks up its coin.
        for (const char* folder : {"prefabs/enemies", "prefabs/hazards"}) {
            const ContentStatus status = LoadAllPrefabs(folder);
            ASSERT_TRUE(status.ok()) << status.Message();
        }
        GameDataFixture::SetUp();
        Random::Seed(11);
        center->poolCollectable = Pool<Collectable>(PrefabLibrary::Global().Find("hazards/Coin"));

        GameObject* heroObject = engine.scene().CreateObject("Hero");
        heroObject->SetLayer(Player::kLayer);
        heroObject->AddComponent<CapsuleCollider>().radius = 0.5f;
        hero = &heroObject->AddComponent<Player>();
        Frames(1);
        SetHero(40);

        GameObject* roomObject = engine.scene().CreateObject("Room");
        room = &roomObject->AddComponent<RoomDung>();
        spawner = &engine.scene().CreateObject("Spawner", roomObject)->AddComponent<Spawner>();
        spawner->roomDung = room;
        spawner->bounds = Bounds::FromMinMax({-3.0f, 0.0f, -3.0f}, {3.0f, 0.0f, 3.0f});
        room->spawner = spawner;
    }

    void SetHero(int hpMax) {
        hero->hpMax = hpMax;
        hero->hp = float(hpMax);
        hero->isDeath = false;
        hero->isImmortal = false;
    }
    void SetLevel(int lvl) { dung->SetCurrentDung(dung->dungs[std::size_t(lvl - 1)]); }

    // An enemy of kind T in the room at `position`, initialised for level `lvl`.
    template <class T>
    T& MakeEnemy(EnemyType type, int lvl, const Vec3& position = {0.0f, 0.0f, 5.0f},
                 const char* controller = nullptr) {
        GameObject* o =
            engine.scene().CreateObject(std::string(EnumName(type)), &spawner->gameObject());
        o->SetLayer(Enemy::kLayer);
        o->SetPosition(position);
        if (controller)
            o->AddComponent<Animator>().SetController(
                AnimatorControllerLibrary::Global().Find(controller));
        T& enemy = o->AddComponent<T>();
        enemy.enemyType = type;
        enemy.InitEnemy(lvl, spawner);
        room->enemies.push_back(&enemy);
        return enemy;
    }

    // Coins handed out by the pool, in the room's order.
    std::vector<Collectable*> RoomCoins() const {
        std::vector<Collectable*> out;
        for (const Ref<Collectable>& c : room->coinsActive)
            if (Collectable* coin = c.Get()) out.push_back(coin);
        return out;
    }

    void Frames(int n) { engine.RunFrames(n, 1.0 / 60.0); }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }

    Player* hero = nullptr;
    RoomDung* room = nullptr;
    Spawner* spawner = nullptr;
};

}  // namespace vm
