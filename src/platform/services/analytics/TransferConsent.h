#pragma once
// The player's choice on the consent window about sending usage data. The consent window
// stores it; the analytics client reads it every frame and uploads only while it is 1.
// Missing (no choice yet, or a save from before the choice was kept): events wait in the
// local queue, as with 0 (declined), where they stay and are never sent.

#include "platform/store/Store.h"

#include <string_view>

namespace vm {

inline constexpr std::string_view kAgreeTransferDataKey = "AgreeTransferData";

[[nodiscard]] inline bool TransferDataAgreed() {
    return Store::Get().GetInt(kAgreeTransferDataKey, 0) == 1;
}

}  // namespace vm
