#pragma once
// NetworkMonitor: "is the network reachable?" answered without ever waiting. A worker thread
// runs the probe at start and then every interval; IsReachable() reads its last answer, so a
// frame never waits for a probe, however slow. Until the first answer the network counts as
// reachable (a slow first probe must not flash the disconnect notice).
//
// The probe runs on the worker thread only; it must not touch game state. The destructor
// stops the worker and waits for a probe in progress to return.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace vm {

class NetworkMonitor {
  public:
    // True when the network can be reached. May block; runs on the worker.
    using Probe = std::function<bool()>;

    NetworkMonitor(Probe probe, std::chrono::milliseconds interval);
    ~NetworkMonitor();
    NetworkMonitor(const NetworkMonitor&) = delete;
    NetworkMonitor& operator=(const NetworkMonitor&) = delete;

    // The last answer; any thread, never waits.
    [[nodiscard]] bool IsReachable() const { return reachable_.load(std::memory_order_relaxed); }
    // How many probes have answered (tests wait for one).
    [[nodiscard]] std::uint64_t answers() const { return answers_.load(); }

  private:
    void Run();

    Probe probe_;
    std::chrono::milliseconds interval_;
    std::atomic<bool> reachable_{true};
    std::atomic<std::uint64_t> answers_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread worker_;  // last: starts after everything it reads
};

// The desktop probe: whether the machine has a network interface that is up, running and not
// the loopback, with an address. Like a phone's reachability it says whether a network is
// there, not whether a given server answers.
[[nodiscard]] bool LocalNetworkProbe();

}  // namespace vm
