#include "ui/UiRays.h"

#include "platform/tween/Tween.h"

#include <cmath>

namespace vm {

void UiRays::Play() {
    turn_.Kill();
    if (degreesPerSecond == 0.0f) return;
    // One whole turn a pass: the restart lands where the pass began, so the loop has no seam.
    // Canvas space has +y up, so a clockwise turn on screen is a negative angle about z.
    const float turn = degreesPerSecond > 0.0f ? -360.0f : 360.0f;
    turn_ =
        Tween::RotateBy(&gameObject(), Vec3(0.0f, 0.0f, turn), 360.0f / std::abs(degreesPerSecond))
            .SetEase(Ease::Linear)
            .SetLoops(kInfiniteLoops, LoopType::Restart)
            .SetTimeBase(timeBase);
}

}  // namespace vm
