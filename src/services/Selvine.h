#pragma once
// Selvine: the camera cuts of a promotional scene. At its first frame: with isGem, cam_1 goes
// off after 1 s; otherwise cam_1 goes off and cam_2 on after 2 s, and cam_2 off after 3 s
// (game time; the calls die with this component).

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class GameObject;

class Selvine : public Component {
  public:
    Ref<GameObject> cam_1;
    Ref<GameObject> cam_2;
    bool isGem = false;

    void Start() override;
};

}  // namespace vm
