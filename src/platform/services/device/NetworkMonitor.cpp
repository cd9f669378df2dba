/*
 * Repeats a probe on a worker thread and publishes its last answer through an atomic, so readers
 * take no lock. The mutex guards only the stop flag, which also cuts the pause between probes
 * short.
 */
#include "platform/services/device/NetworkMonitor.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace vm {

NetworkMonitor::NetworkMonitor(Probe probe, std::chrono::milliseconds interval)
    : probe_(std::move(probe)), interval_(interval), worker_([this] { Run(); }) {}

NetworkMonitor::~NetworkMonitor() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void NetworkMonitor::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // The probe runs unlocked so that the destructor can set stop_ meanwhile. The wait below
        // tests the flag before sleeping, so that stop is not missed. The interval counts from the
        // end of a probe.
        lock.unlock();
        const bool reachable = probe_();
        reachable_.store(reachable, std::memory_order_relaxed);
        answers_.fetch_add(1);
        lock.lock();
        wake_.wait_for(lock, interval_, [this] { return stop_; });
    }
}

bool LocalNetworkProbe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        const bool live = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        // An interface may be listed with a null address, so that is tested before its family.
        const bool addressed = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET ||
                                               i->ifa_addr->sa_family == AF_INET6);
        found = live && addressed;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace vm
