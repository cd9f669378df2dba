#pragma once
// GameDataCenter: the data root (only what the level catalogue and the quests read is declared
// here yet; the game data center completes it).

#include "core/SingleInstance.h"
#include "economy/ResourceData.h"
#include "platform/engine/Component.h"

namespace vm {

class GameDataCenter : public Component, public KeepFirstInstance<GameDataCenter> {
  public:
    void Awake() override { RegisterInstance(this); }
    ResourceData resourceData;  // the wallet
};

}  // namespace vm
