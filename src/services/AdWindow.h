#pragma once
// AdWindow: the only way to request an advertisement (only the request is declared yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "services/AdType.h"

#include <functional>

namespace vm {

class AdWindow : public Component, public KeepLastInstance<AdWindow> {
  public:
    void Awake() override { RegisterInstance(this); }
    // Shows an advertisement of `adType`; for a rewarded one `callback` runs once it has been
    // watched to the reward.
    void ShowAd(AdType adType, std::function<void()> callback);
};

}  // namespace vm
