#pragma once
// AdRevenueReporter: at its first frame, starts the attribution SDK's ad-revenue module and
// forwards every ad impression's revenue to it: the impression's network, the mediation's kind,
// the revenue in "USD" and nine fields ("adNetwork", "country", "placement", "encryptedCPM",
// "adUnit", "precision", "instanceId", "instanceName", "lifetimeRevenue", the last as decimal
// text, empty when the impression has none). An impression without a revenue is skipped with a
// warning.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace vm {

struct AdImpression;

class AdRevenueReporter : public Component {
  public:
    // How the attribution SDK names our mediation SDK.
    static constexpr const char* kMediationNetwork = "ad_mediation";
    static constexpr const char* kCurrency = "USD";

    void Start() override;
    void OnImpression(const AdImpression& impression);

  private:
    Subscription impressions_;
};

}  // namespace vm
