#pragma once
// KeyPanel: the in-run counter of the keys held (one resource kind), pulsing at each change.

#include "economy/ResourceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Image;
class Resource;
class Text;

class KeyPanel : public Component {
  public:
    void Start() override { InitPanel(); }
    void InitPanel();
    // Amount >= 1: the count (FloatExtension::Format) and the icon; else neither. Then pulses.
    void UpdateValue();
    // Icon to scale 1, then 1.2 over 0.1 s and back.
    void ScalePanel();

    Ref<Image> iconRes;
    Ref<Text> txtValue;
    ResourceType resourceType = ResourceType::GoldKey;
    Resource* resource = nullptr;  // the wallet's resource; lives as long as the data center

  private:
    TweenHandle scaleTweenText_;
    Subscription onChange_;
};

}  // namespace vm
