/*
 * Validates the mediation integration before initialising it, passing a default Secret when the
 * key setting is absent.
 */
#include "services/AdMediationInit.h"

#include "platform/services/ads/AdMediation.h"
#include "platform/services/settings/Settings.h"

namespace vm {

void AdMediationInit::Start() {
    AdMediation& ads = AdMediation::Get();
    ads.ValidateIntegration();
    const Secret* key = Settings::Get().Key("adMediationAppKey");
    ads.Init(key ? *key : Secret{});
}

}  // namespace vm
