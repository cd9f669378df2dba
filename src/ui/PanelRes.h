#pragma once
// PanelRes: a counter of one resource of the wallet (the menu's gold, the shop's gems), in the
// main panels' short format, redrawn whenever the amount changes.

#include "economy/ResourceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Image;
class Resource;
class Text;

class PanelRes : public Component {
  public:
    ResourceType resourceType = ResourceType::Gold;
    Ref<Image> iconRes;
    Ref<Text> txtValue;

    void Start() override { InitPanel(); }
    void InitPanel();
    void UpdateValue();
    // The text pulses to 1.2 and back over 0.1 s.
    void ScalePanel();

  private:
    Resource* resource_ = nullptr;  // the wallet's entry; lives as long as the data center
    Subscription changed_;
    TweenHandle scaleTweenText_;
};

}  // namespace vm
