#include "economy/Balance.h"

namespace vm {

void Balance::ScaleClickButton(GameObject& /*btn*/) {
    // TODO(TweenSystem): stop the shared press tween where it stands, set the scale of the
    // button it ran on and of `btn` to 1, then scale `btn` to 0.85 over 0.1 s with 2 yoyo loops
    // and keep that tween as the shared one.
}

}  // namespace vm
