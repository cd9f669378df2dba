/*
 * Switches two cameras by delayed calls that are all scheduled at once in Start.
 */
#include "services/Selvine.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace vm {

namespace {
void SetActive(const Ref<GameObject>& camera, bool active) {
    // A camera may be unset or gone when its delayed call runs; that cut is then skipped.
    if (GameObject* o = camera.Get()) o->SetActive(active);
}
}  // namespace

void Selvine::Start() {
    if (isGem) {
        Tween::DelayedCall(1.0f, [this] { SetActive(cam_1, false); }).SetOwner(this);
        return;
    }
    Tween::DelayedCall(2.0f, [this] {
        SetActive(cam_1, false);
        SetActive(cam_2, true);
    }).SetOwner(this);
    Tween::DelayedCall(3.0f, [this] { SetActive(cam_2, false); }).SetOwner(this);
}

}  // namespace vm
