/*
 * Tracks which fingers are down and times the gesture from the finger that landed when none was.
 */
#include "platform/input/ThreeFingerTap.h"

namespace vm {

bool ThreeFingerTap::FingerDown(int64_t fingerId, double seconds) {
    if (down_.empty()) firstDown_ = seconds;
    down_.insert(fingerId);
    return down_.size() == 3 && seconds - firstDown_ <= kWindowSeconds;
}

void ThreeFingerTap::FingerUp(int64_t fingerId) {
    down_.erase(fingerId);
}

}  // namespace vm
