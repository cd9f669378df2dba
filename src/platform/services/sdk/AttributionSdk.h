#pragma once
// The attribution SDK (with its ad-revenue module) as the game sees it, and its desktop
// stand-in, which records every call in the SdkCallJournal and keeps them for tests.

#include "platform/services/sdk/InstalledService.h"
#include "platform/services/sdk/SdkTextMap.h"

#include <string>
#include <vector>

namespace vm {

struct AdRevenueReport {
    std::string monetizationNetwork;
    std::string mediationNetwork;  // the mediation SDK's kind, as the attribution SDK names it
    double revenue = 0.0;
    std::string currency;
    SdkTextMap additional;
};

class IAttributionSdk {
  public:
    virtual ~IAttributionSdk() = default;
    virtual void SendEvent(const std::string& name, const SdkTextMap& values) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};

struct AttributionEvent {
    std::string name;
    SdkTextMap values;
};

class LocalAttributionSdk final : public IAttributionSdk {
  public:
    void SendEvent(const std::string& name, const SdkTextMap& values) override;
    void StartAdRevenue() override;
    void LogAdRevenue(const AdRevenueReport& report) override;

    bool adRevenueStarted = false;
    std::vector<AttributionEvent> events;
    std::vector<AdRevenueReport> revenues;
};

using AttributionSdk = InstalledService<IAttributionSdk, LocalAttributionSdk>;

}  // namespace vm
