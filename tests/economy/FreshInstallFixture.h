#pragma once
// A fresh install: an empty memory store and an analytics recorder, put back afterwards.

#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <memory>

namespace vm {

class FreshInstallFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto s = std::make_unique<MemoryStore>();
        store = s.get();
        Store::Install(std::move(s));
        Analytics::Instance().Reset();
        analytics = &AnalyticsRecorder::Install();
    }
    void TearDown() override {
        Analytics::Instance().Reset();
        Store::Install(nullptr);
    }

    MemoryStore* store = nullptr;
    AnalyticsRecorder* analytics = nullptr;
};

}  // namespace vm
