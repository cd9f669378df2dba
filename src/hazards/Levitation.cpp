#include "hazards/Levitation.h"

#include "platform/tween/Tween.h"

namespace vm {

void Levitation::OnEnable() {
    // End the bob of the previous enable and start again from the resting height, so that
    // showing the object again does not lift it by whatever the old bob had reached.
    levitation.Kill();
    GameObject& o = gameObject();
    if (!hasBase_) {
        hasBase_ = true;
        baseY_ = o.localPosition().y;
    }
    Vec3 p = o.localPosition();
    p.y = baseY_;
    o.SetLocalPosition(p);
    levitation = Tween::LocalMoveAxis(&o, Axis::Y, valueY, time)
                     .SetRelative()
                     .SetLoops(kInfiniteLoops, LoopType::Yoyo);
}

void Levitation::OnDestroy() {
    levitation.Kill();
}

}  // namespace vm
