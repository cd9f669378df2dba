#include "services/FreeCoins.h"

namespace vm {

float FreeCoins::GetTimeLeft() const {
    // TODO(FreeCoins): durationTime - currentTime, the day counted from the wall clock since
    // lastUpdateTime ("LastUpdateTimeForShop", local midnight), floored at 0.
    return 0.0f;
}

}  // namespace vm
