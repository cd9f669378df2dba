/*
 * Stores the full data of each call in the public members and sends a one-line summary to the
 * journal; nothing leaves the process.
 */
#include "platform/services/sdk/AttributionSdk.h"

#include "platform/services/sdk/SdkCallJournal.h"

#include <spdlog/fmt/fmt.h>

namespace vm {

void LocalAttributionSdk::SendEvent(const std::string& name, const SdkTextMap& values) {
    events.push_back({name, values});
    // Only the event's name and the number of values are written; the values themselves stay in
    // events.
    SdkCallJournal::Instance().Record(
        fmt::format("attribution: event {} ({} values)", name, values.size()));
}

void LocalAttributionSdk::StartAdRevenue() {
    adRevenueStarted = true;
    SdkCallJournal::Instance().Record("attribution: ad revenue module started");
}

void LocalAttributionSdk::LogAdRevenue(const AdRevenueReport& report) {
    revenues.push_back(report);
    // The report's additional parameters are left out of the line.
    SdkCallJournal::Instance().Record(
        fmt::format("attribution: ad revenue {} {} from {} via {}", report.revenue, report.currency,
                    report.monetizationNetwork, report.mediationNetwork));
}

}  // namespace vm
