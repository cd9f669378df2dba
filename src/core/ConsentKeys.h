#pragma once
// The player's consent, as the consent window stores it, for everything that must honour it
// (the start scene asks until "AgreePolicy" exists; whatever uploads analytics sends nothing
// while "AgreeTransferData" is 0 and keeps the events in its local queue).

#include "platform/services/analytics/TransferConsent.h"  // kAgreeTransferDataKey

namespace vm {

// 1 once the player accepted the privacy policy and the terms of use.
inline constexpr const char* kAgreePolicyKey = "AgreePolicy";
// The optional agreement to data transfer, kAgreeTransferDataKey ("AgreeTransferData"): 1
// agreed, 0 declined, absent before consent; the analytics client reads it.

}  // namespace vm
