#pragma once
// Door: one opening of a room. The layout kit gives it its connection record (`snap`: the
// wall that closes an unused opening and the frame of a used one) and hands it the door of the
// adjacent room directly; CheckNeigbourDoor finds the same partner by a ray on layer 6.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class DoorWithKey;
class Gate;
class RoomDung;

struct DoorSnap {
    Ref<GameObject> wallObject;  // closes the opening when no room lies behind it
    Ref<GameObject> doorObject;  // the door frame of a used opening
};

class Door : public Component {
  public:
    // Sets the lock up (if locked), remembers the room, finds the partner door (if the kit did
    // not hand it over) and, with one, settles wall and frame 0.1 s later.
    void Init(RoomDung* room);
    // The partner by a 2-unit ray along the door's facing on layer 6: the Door of a hit closer
    // than 0.5 units to this door, else none.
    void CheckNeigbourDoor();
    // Hides the wall; shows the frame unless the door's room is a corridor (then hides it),
    // and opens the door when its room has already completed.
    virtual void CheckDoor();
    // Completion: opens the shared gate (or walls a locked neighbour's side); see the room.
    virtual void OpenDoor();
    // The locked door spent its key: opens its gate.
    virtual void OpenDoorWichKey();
    // Cleared look of the frame.
    void ChangeDoorWall();
    bool IsLocked() const;

    Ref<GameObject> goodWall, badWall;  // frame looks after / before completion
    Ref<DoorWithKey> doorWithKey;       // set on a locked door
    DoorSnap snap;
    Ref<RoomDung> roomDung;
    Ref<Door> neigbourDoor;
    Ref<Gate> gate;

  private:
    TweenHandle checkDoorCall_;
};

}  // namespace vm
