/*
 * Subscribes to mediation impressions in Start() and turns each one that carries a revenue into a
 * report for the attribution SDK, whose ad-revenue module is started first.
 */
#include "services/AdRevenueReporter.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/AdMediation.h"
#include "platform/services/sdk/AttributionSdk.h"

#include <spdlog/fmt/fmt.h>

namespace vm {

void AdRevenueReporter::Start() {
    AttributionSdk::Get().StartAdRevenue();
    // The lambda captures `this`, so the subscription is kept in a member and must not outlive the
    // component.
    impressions_ = AdMediation::Get().onImpression.Subscribe(
        [this](const AdImpression& impression) { OnImpression(impression); });
}

void AdRevenueReporter::OnImpression(const AdImpression& impression) {
    // Tests for presence, not size, before the dereference below: a revenue of zero is still
    // reported.
    if (!impression.revenue) {
        Log::Warning("Ad revenue: an impression from {} has no revenue; not reported",
                     impression.network);
        return;
    }
    AdRevenueReport report;
    report.monetizationNetwork = impression.network;
    report.mediationNetwork = kMediationNetwork;
    report.revenue = *impression.revenue;
    report.currency = kCurrency;
    report.additional = {
        {"adNetwork", impression.network},
        {"country", impression.country},
        {"placement", impression.placement},
        {"encryptedCPM", impression.encryptedCPM},
        {"adUnit", impression.adUnit},
        {"precision", impression.precision},
        {"instanceId", impression.instanceId},
        {"instanceName", impression.instanceName},
        {"lifetimeRevenue",
         impression.lifetimeRevenue ? fmt::format("{}", *impression.lifetimeRevenue) : ""},
    };
    AttributionSdk::Get().LogAdRevenue(report);
}

}  // namespace vm
