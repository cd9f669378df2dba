#pragma once
// Hand-made rooms for the room logic: rooms with pickup spots, doors paired through one shared
// gate (optionally locked on the first room's side), a hero (a Player with a collider on layer 3).

#include "DungeonFixture.h"
#include "core/PhysicsLayers.h"
#include "dungeon/Door.h"
#include "dungeon/DoorWithKey.h"
#include "dungeon/Gate.h"
#include "dungeon/ManagerDung.h"
#include "enemies/Enemy.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

#include <string>

namespace vm {

class RoomGraphFixture : public DungeonFixture {
  protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        GameObject* h = engine.scene().CreateObject("Hero");
        h->SetLayer(kHeroLayer);
        hero = &h->AddComponent<CapsuleCollider>();
        h->AddComponent<Player>();  // the one the rooms, keys and spawn room reach
        GameObject* o = engine.scene().CreateObject("Arrow");
        o->SetLayer(8);
        stray = &o->AddComponent<SphereCollider>();
    }

    void SetLevel(int lvl) { dung->SetCurrentDung(dung->dungs[std::size_t(lvl - 1)]); }

    RoomDung& MakeRoom(RoomType type, const std::string& name = "Room") {
        GameObject* o = engine.scene().CreateObject(name);
        RoomDung& r = o->AddComponent<RoomDung>();
        r.roomType = type;
        if (type != RoomType::SpawnRoom && type != RoomType::FinishRoom)
            r.posesBonus = {Vec3(1, 0, 0), Vec3(-1, 0, 0)};
        return r;
    }
    // A door on each room, paired, sharing one gate; `lockedOnA` puts a lock on a's door.
    std::pair<Door*, Door*> Link(RoomDung& a, RoomDung& b, bool lockedOnA = false) {
        Door* da = MakeDoor(a);
        Door* db = MakeDoor(b);
        da->neigbourDoor = db;
        db->neigbourDoor = da;
        Gate& gate = engine.scene().CreateObject("Gate", &da->gameObject())->AddComponent<Gate>();
        da->gate = &gate;
        db->gate = &gate;
        if (lockedOnA) {
            GameObject* lock = engine.scene().CreateObject("Lock", &da->gameObject());
            da->doorWithKey = &lock->AddComponent<DoorWithKey>();
        }
        return {da, db};
    }
    Door* MakeDoor(RoomDung& room) {
        GameObject* o = engine.scene().CreateObject("Door", &room.gameObject());
        Door& d = o->AddComponent<Door>();
        d.snap.wallObject = engine.scene().CreateObject("Wall", o);
        d.snap.doorObject = engine.scene().CreateObject("Frame", o);
        d.goodWall = engine.scene().CreateObject("Good", o);
        d.badWall = engine.scene().CreateObject("Bad", o);
        room.doors.push_back(&d);
        return &d;
    }
    Enemy& AddEnemy(RoomDung& room) {
        GameObject* o = engine.scene().CreateObject("Enemy", &room.gameObject());
        Enemy& e = o->AddComponent<Enemy>();
        room.enemies.push_back(&e);
        return e;
    }
    static void Kill(Enemy& e) {
        e.isDeath = true;
        e.OnDeath.Raise();
    }
    float Gold() { return wallet()[ResourceType::Gold]; }

    Collider* hero = nullptr;
    Collider* stray = nullptr;
};

}  // namespace vm
