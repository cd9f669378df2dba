#pragma once
// The app platform SDK as the game sees it: an asynchronous dependency check and the default
// app. Its desktop stand-in answers the check on a worker thread of its own (as the real SDK's
// task system does) with `status`, and records the call in the SdkCallJournal.
//
// The continuation runs on that worker: it may only store values it guards and log.

#include "platform/services/sdk/InstalledService.h"
#include "platform/services/settings/Secret.h"

#include <functional>
#include <thread>

namespace vm {

class IAppPlatform {
  public:
    static constexpr int kAvailable = 0;

    virtual ~IAppPlatform() = default;
    // `done` receives the status (kAvailable when everything the platform needs is there), on a
    // worker thread.
    virtual void CheckAndFixDependencies(std::function<void(int status)> done) = 0;
    // The default app's id.
    [[nodiscard]] virtual const Secret& DefaultAppId() const = 0;
};

class LocalAppPlatform final : public IAppPlatform {
  public:
    LocalAppPlatform();
    ~LocalAppPlatform() override;
    void CheckAndFixDependencies(std::function<void(int status)> done) override;
    const Secret& DefaultAppId() const override { return appId_; }
    // Waits for a check in progress (tests).
    void Wait();

    int status = kAvailable;

  private:
    Secret appId_;
    std::thread check_;
};

using AppPlatform = InstalledService<IAppPlatform, LocalAppPlatform>;

}  // namespace vm
