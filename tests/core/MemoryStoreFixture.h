#pragma once
// An empty memory store installed as the persistent store for each test, removed afterwards.

#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <memory>

namespace vm {

class MemoryStoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto s = std::make_unique<MemoryStore>();
        store = s.get();
        Store::Install(std::move(s));
    }
    void TearDown() override { Store::Install(nullptr); }

    MemoryStore* store = nullptr;  // owned by the store; valid until TearDown
};

}  // namespace vm
