/*
 * Pairs an opening with the door of the adjacent room, swaps its wall for a frame when there is a
 * partner, and opens the gates once its room is complete. Init() binds the room first; the delayed
 * CheckDoor() then settles the visuals and may call OpenDoor() itself. OpenDoor() weighs the rooms
 * and locks of both doors, while a locked door's own gate is opened through OpenDoorWichKey().
 */
#include "dungeon/Door.h"

#include "core/PhysicsLayers.h"
#include "dungeon/DoorWithKey.h"
#include "dungeon/Gate.h"
#include "dungeon/RoomDung.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

#include <glm/geometric.hpp>

namespace vm {

void Door::Init(RoomDung* room) {
    if (DoorWithKey* lock = doorWithKey.Get()) lock->Init(this);
    roomDung = room;
    if (!neigbourDoor) CheckNeigbourDoor();
    // Without a partner no check is scheduled, so wall and frame stay as they were set up.
    if (neigbourDoor)
        checkDoorCall_ = Tween::DelayedCall(0.1f, [this] { CheckDoor(); }).SetOwner(this);
}

void Door::CheckNeigbourDoor() {
    RaycastHit hit;
    const Vec3 origin = gameObject().position();
    if (!Physics::Raycast(origin, gameObject().forward(), 2.0f, kDoorMask, hit,
                          QueryTriggers::Collide))
        return;
    // The ray reaches 2 units, but a door hit at 0.4 becomes the partner and one hit at 1.2 does
    // not.
    if (glm::distance(hit.point, origin) >= 0.5f) return;
    GameObject* other = hit.gameObject();
    Door* door = other ? other->GetComponent<Door>() : nullptr;
    // The ray may report this door's own collider, and a door must not become its own partner.
    neigbourDoor = door != this ? door : nullptr;
}

void Door::CheckDoor() {
    if (GameObject* w = snap.wallObject.Get()) w->SetActive(false);
    if (GameObject* d = snap.doorObject.Get()) {
        const bool corridor = roomDung && roomDung->roomType == RoomType::Corridor;
        d->SetActive(!corridor);
        // A room that completed before its frames settled (the spawn room completes at the
        // first physics step after its set-up) opens this door now, as completing would have.
        if (!corridor && roomDung && roomDung->isComplete) OpenDoor();
    }
}

bool Door::IsLocked() const {
    return static_cast<bool>(doorWithKey);
}

void Door::OpenDoor() {
    Door* other = neigbourDoor.Get();
    if (IsLocked() || !other) return;
    RoomDung* room = roomDung.Get();
    RoomDung* otherRoom = other->roomDung.Get();
    if (room && room->isComplete) {
        // With a locked partner neither gate opens from here; this side only loses its wall.
        if (other->IsLocked()) {
            if (GameObject* w = snap.wallObject.Get()) w->SetActive(false);
            return;
        }
        // Each door holds its own gate reference; if both refer to the same gate, OpenGate() runs
        // on it twice.
        if (Gate* g = gate.Get()) g->OpenGate();
        if (Gate* g = other->gate.Get()) g->OpenGate();
        return;
    }
    // The wall goes up only while neither room is complete; a completed neighbour leaves it as it
    // is.
    if (!(otherRoom && otherRoom->isComplete))
        if (GameObject* w = snap.wallObject.Get()) w->SetActive(true);
}

void Door::OpenDoorWichKey() {
    if (Gate* g = gate.Get()) g->OpenGate();
}

void Door::ChangeDoorWall() {
    if (GameObject* g = goodWall.Get()) g->SetActive(true);
    if (GameObject* b = badWall.Get()) b->SetActive(false);
}

}  // namespace vm
