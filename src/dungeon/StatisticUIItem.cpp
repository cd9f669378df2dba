/*
 * Counts steps towards a maximum and shows them as a ring and a label. Init zeroes the state, and
 * SetProgress changes the count at once but lets the ring catch up over 0.2 s; the label and the
 * full icon follow when the ring arrives.
 */
#include "dungeon/StatisticUIItem.h"

#include "core/FloatExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vm {

std::string StatisticUIItem::ProgressText() const {
    return FloatExtension::FormatForMainPanel(currentValue) + "/" +
           FloatExtension::FormatForMainPanel(max);
}

void StatisticUIItem::Init(float newMax) {
    if (GameObject* f = fullIcon.Get()) f->SetActive(false);
    max = newMax;
    currentValue = 0.0f;
    if (Image* i = progressIcon.Get()) i->fillAmount = 0.0f;
    if (Text* t = textProgress.Get()) t->SetText(ProgressText());
}

void StatisticUIItem::SetProgress(float value) {
    const float from = currentValue;
    currentValue += value;
    // Stops the earlier tween so that two never write the ring together. A step taken mid-way
    // starts from the previous total, not from where the ring stood.
    circleTween_.Pause();
    circleTween_ = Tween::Value(from, currentValue, 0.2f,
                                [this](float x) {
                                    if (Image* i = progressIcon.Get())
                                        i->fillAmount = max > 0.0f ? x / max : 1.0f;
                                })
                       .SetOwner(this)
                       .OnComplete([this] {
                           if (Text* t = textProgress.Get()) t->SetText(ProgressText());
                           if (GameObject* f = fullIcon.Get(); f && max <= currentValue)
                               f->SetActive(true);
                       });
}

}  // namespace vm
