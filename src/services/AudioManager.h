#pragma once
// AudioManager: plays the game's sounds (only Play is declared yet).

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "services/AudioType.h"

namespace vm {

class AudioManager : public Component, public KeepFirstInstance<AudioManager> {
  public:
    void Awake() override { RegisterInstance(this); }

    void Play(AudioType audioType);
};

}  // namespace vm
