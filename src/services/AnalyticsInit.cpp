#include "services/AnalyticsInit.h"

#include "platform/services/Analytics.h"
#include "platform/services/analytics/AnalyticsClient.h"
#include "platform/services/settings/Settings.h"

namespace vm {

void AnalyticsInit::Awake() {
    // A backend installed before the game's own (a test's recorder) stays; replacing it would
    // destroy it under whoever holds it.
    if (Analytics::Instance().IsInitialized()) return;
    ownsBackend_ = true;
    const Settings& settings = Settings::Get();
    auto client = std::make_unique<AnalyticsClient>();
    const std::string* endpoint = settings.Address("analyticsEndpoint");
    client->SetServerUrl(endpoint ? *endpoint : std::string());
    client->EnableLogging(true);
    client->TrackSessionEvents(true);
    const Secret* key = settings.Key("analyticsApiKey");
    client->Initialize(key ? *key : Secret{});
    Analytics::Instance().Init(std::move(client));
}

void AnalyticsInit::LateUpdate() {
    Analytics::Instance().Pump();
}

void AnalyticsInit::OnDestroy() {
    if (!ownsBackend_) return;
    Analytics::Instance().Shutdown();
    // Back to buffering: nothing after the scene reaches a stopped client.
    Analytics::Instance().Init(nullptr);
}

}  // namespace vm
