#pragma once
// A fresh install with the main scene's data root built from the game's own content: an empty
// memory store, an analytics recorder, a dungeon manager (its highest opened level settable)
// and the game data center.

#include "economy/FreshInstallFixture.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace vm {

class GameDataFixture : public FreshInstallFixture {
  protected:
    void SetUp() override {
        FreshInstallFixture::SetUp();
        dung = &engine.scene().CreateObject("ManagerDung")->AddComponent<ManagerDung>();
        center = &engine.scene().CreateObject("GameDataCenter")->AddComponent<GameDataCenter>();
        ASSERT_EQ(GameDataCenter::Instance(), center);
    }
    void SetMaxOpenedLevel(int level) { dung->lvl.SetValue(level); }
    ResourceData& wallet() { return *center->resourceData; }
    void Hold(ResourceType type, float amount) { wallet().GetResource(type).SetAmount(amount); }

    Engine engine;
    ManagerDung* dung = nullptr;
    GameDataCenter* center = nullptr;
};

}  // namespace vm
