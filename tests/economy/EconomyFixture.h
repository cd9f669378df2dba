#pragma once
// A fresh install for economy and progression tests: an empty memory store, a wallet with the
// four resources, and an analytics recorder.

#include "economy/ResourceData.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <memory>

namespace vm {

class EconomyFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto s = std::make_unique<MemoryStore>();
        store = s.get();
        Store::Install(std::move(s));
        Analytics::Instance().Reset();
        analytics = &AnalyticsRecorder::Install();
        for (ResourceType type : kResourceTypes)
            wallet.SetResource(std::make_shared<Resource>(type));
    }
    void TearDown() override {
        Analytics::Instance().Reset();
        Store::Install(nullptr);
    }

    MemoryStore* store = nullptr;
    AnalyticsRecorder* analytics = nullptr;
    ResourceData wallet;
};

}  // namespace vm
