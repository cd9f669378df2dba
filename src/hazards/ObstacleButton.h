#pragma once
// ObstacleButton: the floor button of a trap room. The hero's first step on it presses it
// down, stops every trap it controls and then raises OnPressBtn (the room completes); later
// steps do nothing. ChangeBtn swaps the look once the room is done.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace vm {

class Obstacle;

class ObstacleButton : public Component {
  public:
    Ref<GameObject> goodBtn;  // the look after the room is done
    Ref<GameObject> badBtn;   // the look before
    Event<> OnPressBtn;
    std::vector<Ref<Obstacle>> obstacles;  // empty: the traps of the room it stands in
    Ref<GameObject> btn;                   // the part pressed down
    bool isComplete = false;

    // Called by the room when it is completed.
    void ChangeBtn();
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vm
