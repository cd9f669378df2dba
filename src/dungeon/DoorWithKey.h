#pragma once
// DoorWithKey: makes a Door locked. The hero walking into its trigger (on the approach side)
// with at least one key of its kind spends the key and opens the opening's gate, once; without
// one the floating key hint shows until the hero walks away.

#include "economy/ResourceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Door;

class DoorWithKey : public Component {
  public:
    void Init(Door* door);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void LateUpdate() override;
    void ShowKey();
    void HideKey();

    Ref<Door> door;
    ResourceType resourceType = ResourceType::GoldKey;
    Ref<GameObject> canvas;    // the hint's drawing layer (shown while the hint is up)
    float canvasAlpha = 0.0f;  // the hint's fader
    std::string iconKey;       // the sprite of the key kind
    bool isShow = false;
    bool isComplete = false;

  private:
    TweenHandle fade_;
};

}  // namespace vm
