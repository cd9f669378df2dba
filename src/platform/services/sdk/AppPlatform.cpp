/*
 * Answers the dependency check on a single worker thread, which is joined before another check
 * starts and before the object goes away.
 */
#include "platform/services/sdk/AppPlatform.h"

#include "platform/services/sdk/SdkCallJournal.h"
#include "platform/services/settings/Settings.h"

namespace vm {

LocalAppPlatform::LocalAppPlatform() {
    if (const Secret* id = Settings::Get().Id("gameAppId")) appId_ = *id;
}

LocalAppPlatform::~LocalAppPlatform() {
    Wait();
}

void LocalAppPlatform::Wait() {
    if (check_.joinable()) check_.join();
}

void LocalAppPlatform::CheckAndFixDependencies(std::function<void(int status)> done) {
    // Assigning to a std::thread that is still joinable terminates the program.
    Wait();
    SdkCallJournal::Instance().Record("app platform: dependency check started");
    // The status is copied on the calling thread, so the worker never reads the member.
    check_ = std::thread([answer = status, done = std::move(done)] {
        if (done) done(answer);
    });
}

}  // namespace vm
