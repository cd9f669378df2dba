#pragma once
// ThreeFingerTap: notices three fingers put down together on the screen (the debug console's
// touch gesture), from the raw finger events: the input layer sees only the first finger
// while multi-touch is off. The mouse is not a finger.

#include <cstdint>
#include <set>

namespace vm {

class ThreeFingerTap {
  public:
    // `seconds`: real time. True when this finger is the third one down, the three put down
    // within kWindowSeconds.
    bool FingerDown(int64_t fingerId, double seconds);
    void FingerUp(int64_t fingerId);

    static constexpr double kWindowSeconds = 0.5;

  private:
    std::set<int64_t> down_;
    double firstDown_ = 0.0;
};

}  // namespace vm
