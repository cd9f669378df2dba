#pragma once
// The partner game (Orvia) as the cross-promotion screens see it: whether it is installed (the
// device, with the "partnerAppId" setting; on the desktop, listed in device.installedApps; a
// failed check counts as not installed) and its install address ("partnerInstall").

namespace vm {

[[nodiscard]] bool IsPartnerGameInstalled();
// Opens the partner game's install address (its store page with this game's campaign).
void OpenPartnerInstall();

}  // namespace vm
