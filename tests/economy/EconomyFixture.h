#pragma once
// A fresh install for economy and progression tests: an empty memory store, a wallet with the
// four resources, and an analytics recorder.

#include "economy/FreshInstallFixture.h"
#include "economy/ResourceData.h"

#include <gtest/gtest.h>

#include <memory>

namespace vm {

class EconomyFixture : public FreshInstallFixture {
  protected:
    void SetUp() override {
        FreshInstallFixture::SetUp();
        for (ResourceType type : kResourceTypes)
            wallet.SetResource(std::make_shared<Resource>(type));
    }
    ResourceData wallet;
};

}  // namespace vm
