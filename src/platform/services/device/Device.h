#pragma once
// Device: what the game asks of the machine it runs on. Opening an address in the browser or
// store, whether an app is installed, whether the network is reachable, and quitting.
//
//   Device::Get().OpenAddress("privacyPolicy");    // a setting's name, never an address
//
// Addresses come only from the settings (Settings.h) and only openable ones are opened
// (OpenableAddress.h), through SDL_OpenURL, never a shell. Logs name the setting, never the
// address or an id. Device::Get() is the game's device (built on first use from
// Settings::Get()); tests make their own with a recording opener. Main thread, except that
// IsNetworkReachable may be read from any thread.

#include "platform/services/device/NetworkMonitor.h"
#include "platform/services/settings/Settings.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vm {

class Device {
  public:
    // Hands an address to the system; true when the system took it.
    using Opener = std::function<bool(const std::string& address)>;

    struct Backends {
        Opener open;                  // null: SDL_OpenURL
        NetworkMonitor::Probe probe;  // null: LocalNetworkProbe, or the settings' fixed answer
    };

    // `settings` must outlive the device; it is read at each call.
    explicit Device(const Settings& settings, Backends backends = {});

    [[nodiscard]] static Device& Get();
    // Replaces the game's device (null: the next Get builds the default one again).
    static void Install(std::unique_ptr<Device> device);

    // Opens the address of setting `addressName` ("privacyPolicy"). False, with the reason
    // logged, when there is no such setting, it is not openable or the system refused it.
    bool OpenAddress(std::string_view addressName);

    // Whether the app with id `appId` is installed. On the desktop: listed in the settings'
    // device.installedApps. Never fails outward.
    [[nodiscard]] bool IsAppInstalled(std::string_view appId) const;

    // The network check's last answer; never waits (see NetworkMonitor).
    [[nodiscard]] bool IsNetworkReachable() const { return network_.IsReachable(); }
    [[nodiscard]] const NetworkMonitor& network() const { return network_; }

    // Asks the app to quit: the running engine's Quit, which the app loop honours at the end of
    // the frame.
    void Quit();

  private:
    const Settings& settings_;
    Opener open_;
    NetworkMonitor network_;
};

}  // namespace vm
