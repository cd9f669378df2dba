/*
 * Answers the game's requests to the machine by joining the settings with replaceable backends.
 * OpenAddress looks a name up, checks the address and passes it to the opener, while network state
 * comes from a monitor whose worker starts with the device. Get and Install share one owning slot,
 * created on first use.
 */
#include "platform/services/device/Device.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/device/OpenableAddress.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace vm {
namespace {

bool SdlOpen(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("the system could not open the address: {}", SDL_GetError());
    return false;
}

// A probe handed in wins over the settings; otherwise a fixed mode gets a constant answer and Auto
// falls through to the real check.
NetworkMonitor::Probe ProbeFor(const DeviceSettings& device, NetworkMonitor::Probe given) {
    if (given) return given;
    switch (device.network) {
        case NetworkMode::Online:
            return [] { return true; };
        case NetworkMode::Offline:
            return [] { return false; };
        case NetworkMode::Auto:
            break;
    }
    return LocalNetworkProbe;
}

// The floor of 0.1 seconds keeps a zero or negative setting from making the worker probe without
// pause: 0 gives 100 ms, 2.5 gives 2500 ms.
std::chrono::milliseconds Interval(const DeviceSettings& device) {
    return std::chrono::milliseconds(
        static_cast<long long>(std::max(device.networkProbeSeconds, 0.1f) * 1000.0f));
}

std::unique_ptr<Device>& Installed() {
    static std::unique_ptr<Device> device;
    return device;
}

}  // namespace

// Probe and interval are chosen here once, so a later change to those settings does not reach the
// running monitor.
Device::Device(const Settings& settings, Backends backends)
    : settings_(settings),
      open_(backends.open ? std::move(backends.open) : Opener(SdlOpen)),
      network_(ProbeFor(settings.device, std::move(backends.probe)), Interval(settings.device)) {}

Device& Device::Get() {
    auto& device = Installed();
    if (!device) device = std::make_unique<Device>(Settings::Get());
    return *device;
}

// The old device is destroyed here, which waits for its probe in progress and leaves references
// from earlier Get calls dangling.
void Device::Install(std::unique_ptr<Device> device) {
    Installed() = std::move(device);
}

bool Device::OpenAddress(std::string_view addressName) {
    const std::string* address = settings_.Address(addressName);
    if (!address) return false;
    std::string why;
    if (!IsOpenableAddress(*address, &why)) {
        Log::Warning("the address of setting \"{}\" is not opened: {}", addressName, why);
        return false;
    }
    Log::Debug("opening the address of setting \"{}\"", addressName);
    return open_(*address);
}

bool Device::IsAppInstalled(std::string_view appId) const {
    const auto& apps = settings_.device.installedApps;
    // An empty id is never installed, even if the list holds an empty entry. Other ids must match
    // exactly, case included.
    return !appId.empty() && std::any_of(apps.begin(), apps.end(),
                                         [&](const Secret& app) { return app.Reveal() == appId; });
}

void Device::Quit() {
    if (!Engine::HasCurrent()) {
        Log::Warning("quit asked with no engine running");
        return;
    }
    Engine::Current().Quit();
}

}  // namespace vm
