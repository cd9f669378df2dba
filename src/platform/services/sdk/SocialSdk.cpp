/*
 * Plays the social SDK in memory: each call updates the public members first and then writes one
 * line to the journal.
 */
#include "platform/services/sdk/SocialSdk.h"

#include "platform/services/sdk/SdkCallJournal.h"

#include <spdlog/fmt/fmt.h>

namespace vm {

void LocalSocialSdk::Init(std::function<void()> done) {
    initialized = !failInit;
    SdkCallJournal::Instance().Record(initialized ? "social: initialised"
                                                  : "social: failed to initialise");
    // Runs before Init returns, after failure as well as success, so the callback must read
    // IsInitialized to tell them apart.
    if (done) done();
}

void LocalSocialSdk::ActivateApp() {
    ++activations;
    SdkCallJournal::Instance().Record("social: app activated");
}

void LocalSocialSdk::LogAppEvent(const std::string& name, double valueToSum,
                                 const SdkTextMap& parameters) {
    appEvents.push_back({name, valueToSum, parameters});
    // The line gives the number of parameters, not their contents, which are kept in appEvents.
    SdkCallJournal::Instance().Record(fmt::format("social: app event {} value {} ({} parameters)",
                                                  name, valueToSum, parameters.size()));
}

}  // namespace vm
