/*
 * Creates one object under the given parent and puts the service components on it, so they share
 * that object's lifetime. Each component does its own start-up work; this code only decides that
 * they exist and the order they are added in.
 */
#include "services/ServiceStartup.h"

#include "platform/engine/Scene.h"
#include "services/AdMediationInit.h"
#include "services/AdRevenueReporter.h"
#include "services/AnalyticsInit.h"
#include "services/AppPlatformInit.h"
#include "services/Cheats.h"
#include "services/NotificationManager.h"
#include "services/SocialSdkInit.h"

namespace vm {

void BuildServiceStartup(Scene& scene, GameObject& parent) {
    GameObject* services = scene.CreateObject("Services", &parent);
    services->AddComponent<AnalyticsInit>();
    services->AddComponent<SocialSdkInit>();
    services->AddComponent<AdMediationInit>();
    services->AddComponent<AdRevenueReporter>();
    services->AddComponent<AppPlatformInit>();
    services->AddComponent<NotificationManager>();
    services->AddComponent<Cheats>();
}

}  // namespace vm
