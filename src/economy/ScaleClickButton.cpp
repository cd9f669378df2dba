#include "economy/Balance.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace vm {

void Balance::ScaleClickButton(GameObject& btn) {
    scale.Kill();
    // An interrupted press would leave its button shrunk for good: put it back.
    if (GameObject* previous = scaleButton.Get()) previous->SetLocalScale(Vec3(1.0f));
    btn.SetLocalScale(Vec3(1.0f));
    scaleButton = Ref<GameObject>(&btn);
    scale = Tween::Scale(scaleButton, 0.85f, 0.1f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace vm
