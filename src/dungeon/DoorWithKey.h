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
    static constexpr float kShowTime = 0.5f;
    static constexpr float kHideTime = 0.2f;

    // Shows the hint, fading it in from 0 over 0.5 s (a hide still running is cut short).
    void ShowKey();
    // Fades the hint out over 0.2 s, then switches it off.
    void HideKey();
    // The hint's fader: every mesh of the hint takes this alpha.
    void SetCanvasAlpha(float alpha);

    Ref<Door> door;
    ResourceType resourceType = ResourceType::GoldKey;
    Ref<GameObject> canvas;    // the hint's drawing layer (shown while the hint is up)
    float canvasAlpha = 0.0f;  // the hint's fader (SetCanvasAlpha)
    std::string iconKey;       // the sprite of the key kind
    bool isShow = false;
    bool isComplete = false;

  private:
    TweenHandle fade_;
};

}  // namespace vm
