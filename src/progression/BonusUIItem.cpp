/*
 * Runs one panel slot from Init to OffItem. Init marks the slot busy and, except for the spear,
 * starts the ring tween; when the ring is empty a punch plays, and its completion frees the slot.
 * This timer is separate from the bonus entry's own countdown.
 */
#include "progression/BonusUIItem.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "progression/BonusManager.h"

namespace vm {

namespace {
void Show(GameObject* object, bool isOn) {
    if (object) object->SetActive(isOn);
}
template <class T>
void ShowRef(const Ref<T>& ref, bool isOn) {
    if (T* t = ref.Get()) Show(&t->gameObject(), isOn);
}
}  // namespace

void BonusUIItem::Init(BonusType type) {
    isBusy = true;
    gameObject().SetActive(true);
    if (Image* ring = progressIcon.Get()) ring->fillAmount = 1.0f;
    const BonusManager* manager = BonusManager::Instance();
    const BonusConfig* config = manager ? manager->Config() : nullptr;
    if (Image* icon = bonusIcon.Get(); icon && config) icon->sprite = config->Get(type).icon;
    bonusType = type;
    const bool spear = type == BonusType::Spear;
    ShowRef(progressIcon, !spear);
    ShowRef(empty, !spear);
    Show(spearnumber.Get(), spear);
    // The spear has no time limit, so its slot stays busy until OffItem is called from outside.
    if (!spear) SetTime(config ? config->TimeOf(type) : 0.0f);
    Punch();
}

TweenHandle BonusUIItem::Punch() {
    return Tween::Scale(&gameObject(), kPunchScale, kPunchTime).SetLoops(2, LoopType::Yoyo);
}

void BonusUIItem::SetTime(float time) {
    timeTween.Kill();
    // The callbacks hold a Ref and test it on each use, because the slot may be destroyed while a
    // tween is pending.
    Ref<BonusUIItem> self(this);
    timeTween = Tween::Value(1.0f, 0.0f, time,
                             [self](float v) {
                                 if (self)
                                     if (Image* ring = self->progressIcon.Get())
                                         ring->fillAmount = v;
                             })
                    .SetEase(Ease::Linear)
                    .SetOwner(this)
                    .OnComplete([self] {
                        if (BonusUIItem* item = self.Get())
                            item->Punch().OnComplete([self] {
                                if (BonusUIItem* i = self.Get()) i->OffItem();
                            });
                    });
}

void BonusUIItem::OffItem() {
    isBusy = false;
    // A spear's Init does not reach SetTime, so a ring left running here could later switch off
    // the spear's slot.
    timeTween.Kill();
    gameObject().SetActive(false);
}

}  // namespace vm
