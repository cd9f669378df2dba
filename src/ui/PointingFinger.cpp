/*
 * Shows a finger by fading its image in and nudging it along X, with the object's active flag as
 * the record of whether it is shown.
 */
#include "ui/PointingFinger.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"

namespace vm {

void ShowPointingFinger(const Ref<GameObject>& finger, TweenHandle& move) {
    GameObject* hand = finger.Get();
    if (!hand) return;
    hand->SetActive(true);
    if (Image* image = hand->GetComponent<Image>()) {
        image->color.w = 0.0f;
        UiTween::Fade(image, 1.0f, 0.3f);
    }
    // Twenty yoyo legs of 0.5 s make ten trips 50 units left and back: 10 s in all, ending where
    // the finger began.
    move = Tween::LocalMoveAxis(hand, Axis::X, -50.0f, 0.5f)
               .SetRelative()
               .SetLoops(20, LoopType::Yoyo);
}

void HidePointingFinger(const Ref<GameObject>& finger, TweenHandle& move) {
    if (GameObject* hand = finger.Get()) hand->SetActive(false);
    move.Kill();
}

bool PointingFingerShown(const Ref<GameObject>& finger) {
    const GameObject* hand = finger.Get();
    return hand && hand->activeSelf();
}

}  // namespace vm
