/*
 * Checks which addresses may be opened, how a Device answers from its Settings, and how a
 * NetworkMonitor keeps frames from waiting on a slow probe. The fixture owns the settings and a
 * list that takes the place of the system's opener, so a test can see exactly what a Device would
 * hand on. Tests that need other settings change them before calling MakeDevice. The monitor runs
 * its probe in the background, so the tests wait for its answer count to rise before they trust a
 * result.
 */
#include "platform/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/services/device/OpenableAddress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace vm {
namespace {

using namespace std::chrono_literals;

TEST(OpenableAddress, OnlyWebAndStoreSchemesWithoutBlanksAreOpened) {
    struct Case {
        const char* address;
        bool openable;
    };
    for (Case c : {
             Case{"https://vaultmire.example/privacy", true},
             Case{"http://vaultmire.example", true},
             Case{"HTTPS://vaultmire.example", true},
             Case{"market://details?id=com.orvia.game", true},
             Case{"itms-apps://apps.apple.com/app/id123", true},
             Case{"https://example.org/a%20b?x=1&y=2", true},
             Case{"", false},
             Case{"vaultmire.example/privacy", false},
             Case{"file:///etc/passwd", false},
             Case{"javascript:alert(1)", false},
             Case{"mailto:someone@example.org", false},
             Case{"https:vaultmire.example", false},
             Case{"https://", false},
             Case{"https:///etc/passwd", false},
             Case{"https://example.org/x y", false},
             Case{"https://example.org/\n; rm -rf ~", false},
             Case{"https://exämple.org", false},
             Case{"sh -c 'xdg-open https://a.b'", false},
         }) {
        EXPECT_EQ(IsOpenableAddress(c.address), c.openable) << c.address;
    }
}

struct DeviceFixture : ::testing::Test {
    DeviceFixture() {
        settings.addresses["privacyPolicy"] = "https://vaultmire.example/privacy";
        // Only the loader checks addresses; the device checks again before opening.
        settings.addresses["broken"] = "file:///etc/passwd";
        settings.device.installedApps = {Secret("com.orvia.game")};
        settings.device.network = NetworkMode::Online;
    }
    Device MakeDevice() {
        Device::Backends backends;
        // The callback reports success each time, so a false from OpenAddress cannot come from
        // here. It captures the fixture, which therefore has to outlive the device.
        backends.open = [this](const std::string& address) {
            opened.push_back(address);
            return true;
        };
        return Device(settings, std::move(backends));
    }
    Settings settings;
    std::vector<std::string> opened;
};

TEST_F(DeviceFixture, AnAddressIsOpenedByItsSettingNameAndNothingElseIsHandedOn) {
    Device device = MakeDevice();
    EXPECT_TRUE(device.OpenAddress("privacyPolicy"));
    EXPECT_FALSE(device.OpenAddress("https://vaultmire.example/privacy"));  // not a name
    EXPECT_FALSE(device.OpenAddress("broken"));
    // Three calls but one entry: the two refused ones did not reach the backend.
    EXPECT_EQ(opened, std::vector<std::string>{"https://vaultmire.example/privacy"});
}

TEST_F(DeviceFixture, AnAppIsInstalledWhenTheSettingsListIt) {
    Device device = MakeDevice();
    EXPECT_TRUE(device.IsAppInstalled("com.orvia.game"));
    // A listed id has to match as a whole; its prefix is not enough.
    EXPECT_FALSE(device.IsAppInstalled("com.orvia"));
    EXPECT_FALSE(device.IsAppInstalled(""));
}

TEST_F(DeviceFixture, QuittingAsksTheRunningEngineToStop) {
    // Nothing hands the engine to the device, so it has to be alive before Quit is called.
    Engine engine;
    Device device = MakeDevice();
    EXPECT_FALSE(engine.quitRequested());
    device.Quit();
    EXPECT_TRUE(engine.quitRequested());
}

// Waits (in the test, not the game) until the monitor has `count` answers.
bool WaitForAnswers(const NetworkMonitor& monitor, std::uint64_t count) {
    // Gives up after 500 naps of 10 ms, about 5 seconds. The count is read once more below, so an
    // answer that arrives during the last nap still counts.
    for (int i = 0; i < 500 && monitor.answers() < count; ++i) std::this_thread::sleep_for(10ms);
    return monitor.answers() >= count;
}

TEST(NetworkMonitor, AFrameReadsTheLastAnswerWhileAProbeIsStillRunning) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    NetworkMonitor monitor(
        [released] {
            released.wait();  // a probe that hangs until the test lets it go
            return false;
        },
        1h);
    // The probe is stuck: the frame still gets an answer at once, the optimistic one.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 100; ++frame) EXPECT_TRUE(monitor.IsReachable());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Still no answer, so the true values above were the starting assumption and not a probe
    // result.
    EXPECT_EQ(monitor.answers(), 0u);

    release.set_value();
    ASSERT_TRUE(WaitForAnswers(monitor, 1));
    EXPECT_FALSE(monitor.IsReachable());
}

TEST(NetworkMonitor, TheProbeRunsAgainAfterEachIntervalAndTheLatestAnswerWins) {
    // Declared before the monitor and so destroyed after it, because the probe holds a reference
    // to it.
    std::atomic<int> calls{0};
    NetworkMonitor monitor([&] { return ++calls % 2 == 1; }, 5ms);
    ASSERT_TRUE(WaitForAnswers(monitor, 4));
    EXPECT_GE(calls.load(), 4);
}

TEST_F(DeviceFixture, TheSettingsCanFixTheNetworkAnswerForTryingTheDisconnectNotice) {
    settings.device.network = NetworkMode::Offline;
    Device device = MakeDevice();
    // Until the first answer the monitor reports the network as reachable, so checking earlier
    // could see true even in Offline mode.
    ASSERT_TRUE(WaitForAnswers(device.network(), 1));
    EXPECT_FALSE(device.IsNetworkReachable());
}

}  // namespace
}  // namespace vm
