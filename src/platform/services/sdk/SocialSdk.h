#pragma once
// The social platform SDK as the game sees it, and its desktop stand-in, which records every
// call in the SdkCallJournal (and keeps the app events for tests).

#include "platform/services/sdk/InstalledService.h"
#include "platform/services/sdk/SdkTextMap.h"

#include <functional>
#include <string>
#include <vector>

namespace vm {

class ISocialSdk {
  public:
    virtual ~ISocialSdk() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Calls `done` once the SDK has tried to start (on the main thread); IsInitialized then
    // says whether it did.
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, double valueToSum,
                             const SdkTextMap& parameters) = 0;
};

struct SocialAppEvent {
    std::string name;
    double valueToSum = 0.0;
    SdkTextMap parameters;
};

class LocalSocialSdk final : public ISocialSdk {
  public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, double valueToSum,
                     const SdkTextMap& parameters) override;

    bool initialized = false;
    bool failInit = false;  // tests: the next Init leaves it uninitialised
    int activations = 0;
    std::vector<SocialAppEvent> appEvents;
};

using SocialSdk = InstalledService<ISocialSdk, LocalSocialSdk>;

}  // namespace vm
