#pragma once
// A fresh install with the main scene's data root built from the game's own content: an empty
// memory store, an analytics recorder, a dungeon manager (its highest opened level settable)
// and the game data center.

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <memory>

namespace vm {

class GameDataFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto s = std::make_unique<MemoryStore>();
        store = s.get();
        Store::Install(std::move(s));
        Analytics::Instance().Reset();
        analytics = &AnalyticsRecorder::Install();
        dung = &engine.scene().CreateObject("ManagerDung")->AddComponent<ManagerDung>();
        center = &engine.scene().CreateObject("GameDataCenter")->AddComponent<GameDataCenter>();
        ASSERT_EQ(GameDataCenter::Instance(), center);
    }
    void TearDown() override {
        Analytics::Instance().Reset();
        Store::Install(nullptr);
    }

    void SetMaxOpenedLevel(int level) { dung->lvl.SetValue(level); }
    ResourceData& wallet() { return *center->resourceData; }
    void Hold(ResourceType type, float amount) { wallet().GetResource(type).SetAmount(amount); }

    Engine engine;
    MemoryStore* store = nullptr;
    AnalyticsRecorder* analytics = nullptr;
    ManagerDung* dung = nullptr;
    GameDataCenter* center = nullptr;
};

}  // namespace vm
