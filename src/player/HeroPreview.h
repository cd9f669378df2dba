#pragma once
// HeroPreview: the hero shown on the equipment view (only the upgrade hook is declared yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

namespace vm {

class HeroPreview : public Component, public KeepFirstInstance<HeroPreview> {
  public:
    void Awake() override { RegisterInstance(this); }

    // Plays the preview's upgrade effect.
    void UpgradeHero();
};

}  // namespace vm
