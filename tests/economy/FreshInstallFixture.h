#pragma once
// A fresh install: an empty memory store and an analytics recorder, put back afterwards.

#include "core/MemoryStoreFixture.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"

namespace vm {

class FreshInstallFixture : public MemoryStoreFixture {
  protected:
    void SetUp() override {
        MemoryStoreFixture::SetUp();
        Analytics::Instance().Reset();
        analytics = &AnalyticsRecorder::Install();
    }
    void TearDown() override {
        Analytics::Instance().Reset();
        MemoryStoreFixture::TearDown();
    }

    AnalyticsRecorder* analytics = nullptr;
};

}  // namespace vm
