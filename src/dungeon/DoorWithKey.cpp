/*
 * Opens a locked door when the hero enters its trigger holding a key of the door's resource type,
 * and otherwise fades in a hint that fades out again when the hero leaves. Once a key is spent,
 * isComplete turns later entries away. The trigger calls, the fades and LateUpdate() share the
 * hint's state through isShow, canvasAlpha and fade_.
 */
#include "dungeon/DoorWithKey.h"

#include "art/ModelAlpha.h"
#include "core/GameDataCenter.h"
#include "core/PhysicsLayers.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/Door.h"
#include "dungeon/ManagerDung.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace vm {
void DoorWithKey::Init(Door* d) {
    door = d;
    GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->resourceData)
        if (const std::string* icon = data->resourceData->icons.Find(resourceType)) iconKey = *icon;
}

void DoorWithKey::OnTriggerEnter(Collider& other) {
    if (!IsHero(other) || isComplete) return;
    GameDataCenter* data = GameDataCenter::Instance();
    Resource* keys =
        data && data->resourceData ? &data->resourceData->GetResource(resourceType) : nullptr;
    // Amounts are floats: 0.5 still shows the hint, 1.0 opens the door.
    if (keys && keys->GetAmount() >= 1.0f) {
        // Set before the gate opens and the key is taken, so an entry during or after those calls
        // cannot spend a second key.
        isComplete = true;
        if (isShow) HideKey();
        if (Door* d = door.Get()) d->OpenDoorWichKey();
        keys->RemoveRes(1.0f);
        if (ManagerDung::CurrentLvl() == 14)
            if (TutorialMoments* t = Seam<TutorialMoments>::Get()) t->SendStepTutor(7);
        return;
    }
    ShowKey();
    if (ManagerDung::CurrentLvl() == 14)
        if (TutorialMoments* t = Seam<TutorialMoments>::Get()) t->ShowRoomKey();
}

void DoorWithKey::OnTriggerExit(Collider& other) {
    // Spending the key has already cleared isShow, so leaving afterwards starts no second fade.
    if (IsHero(other) && isShow) HideKey();
}

void DoorWithKey::SetCanvasAlpha(float alpha) {
    // Kept so that HideKey() starts from the alpha reached: leaving at 0.4 fades from 0.4 instead
    // of jumping to 1.
    canvasAlpha = alpha;
    if (GameObject* c = canvas.Get()) SetModelAlpha(*c, alpha);
}

void DoorWithKey::ShowKey() {
    isShow = true;
    // A hide still fading would switch the hint off under the new show.
    fade_.Kill();
    if (GameObject* c = canvas.Get()) c->SetActive(true);
    // Applied at once, so the canvas does not appear with its previous alpha before the tween's
    // first step.
    SetCanvasAlpha(0.0f);
    fade_ =
        Tween::Value(0.0f, 1.0f, kShowTime, [this](float a) { SetCanvasAlpha(a); }).SetOwner(this);
}

void DoorWithKey::HideKey() {
    isShow = false;
    // A show still running would keep raising the alpha against this fade.
    fade_.Kill();
    fade_ = Tween::Value(canvasAlpha, 0.0f, kHideTime, [this](float a) { SetCanvasAlpha(a); })
                .SetOwner(this)
                .OnComplete([this] {
                    if (GameObject* c = canvas.Get()) c->SetActive(false);
                });
}

void DoorWithKey::LateUpdate() {
    // During the fade-out isShow is already false, so the hint keeps the last rotation it took
    // from the camera.
    if (!isShow) return;
    GameObject* c = canvas.Get();
    Camera* cam = Camera::Main();
    if (c && cam) c->SetRotation(cam->gameObject().rotation());
}

}  // namespace vm
