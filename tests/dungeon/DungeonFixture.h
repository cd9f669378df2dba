#pragma once
// A fresh install with the world systems a dungeon needs (tweens, navigation, physics), the
// dungeon manager and the game data center, and helpers to build a level and read its rooms.

#include "../economy/GameDataFixture.h"
#include "core/RunScope.h"
#include "dungeon/RoomDung.h"
#include "dungeon/Spawner.h"
#include "platform/engine/Random.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"

#include <string>

namespace vm {

class DungeonFixture : public GameDataFixture {
  protected:
    void SetUp() override {
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<NavSystem>();
        engine.AddSystem<PhysicsWorld>();
        GameDataFixture::SetUp();
        Spawner::enemyFactory = {};
        Random::Seed(7);
    }
    void TearDown() override { GameDataFixture::TearDown(); }

    // Builds level `lvl` at once (layout, rooms set up, pickups placed).
    bool BuildLevel(int lvl) {
        dung->SetCurrentDung(dung->dungs[std::size_t(lvl - 1)]);
        return dung->GenerateDungNow();
    }
    RoomDung& PathRoom(std::size_t i) { return *dung->path.at(i).Get(); }
    void Frames(int n) { engine.RunFrames(n, 1.0 / 60.0); }

    // One letter per room type: S F 2 C T B E (spawn, finish, simple, corridor, trap, chest,
    // trap with enemies).
    static char Letter(RoomType t) { return "SF2CTBE"[int(t)]; }
    std::string PathTypes() const {
        std::string s;
        for (const auto& r : dung->path) s += r ? Letter(r->roomType) : '?';
        return s;
    }
};

}  // namespace vm
