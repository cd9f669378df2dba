/*
 * Answers from settings and the device; a missing or empty app id counts as not installed without
 * asking the device.
 */
#include "services/PartnerGame.h"

#include "platform/services/device/Device.h"
#include "platform/services/settings/Settings.h"

namespace vm {

bool IsPartnerGameInstalled() {
    const Secret* id = Settings::Get().Id("partnerAppId");
    return id && !id->empty() && Device::Get().IsAppInstalled(id->Reveal());
}

void OpenPartnerInstall() {
    (void)Device::Get().OpenAddress("partnerInstall");
}

}  // namespace vm
