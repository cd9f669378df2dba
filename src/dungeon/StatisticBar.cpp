/*
 * Animates a "current/max" label and a slider from zero up to a stored count. InitBar must come
 * first, since it stores both numbers and resets the displays, and ShowProgress reads them later.
 * OffBar kills the two label scale tweens kept in handles, while the counting tweens are tied to
 * the component as their owner.
 */
#include "dungeon/StatisticBar.h"

#include "core/FloatExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace vm {

void StatisticBar::InitBar(int newMax, int current) {
    maxProgress = newMax;
    currentProgress = current;
    if (Slider* s = bar.Get()) {
        s->maxValue = float(newMax);
        // Set silently, so resetting the bar does not fire the slider's change listeners.
        s->SetValueWithoutNotify(0.0f);
    }
    if (Text* t = txtProgress.Get()) t->SetText("0/" + std::to_string(newMax));
}

void StatisticBar::ShowProgress() {
    Text* text = txtProgress.Get();
    if (!text) return;
    Ref<GameObject> textObj = &text->gameObject();
    // The label grows for 0.2 s, then number and slider run side by side with the same duration
    // and easing, which keeps them in step. With timeBar at 0.7 the count ends 0.9 s after the
    // call.
    scaleFull_ = Tween::Scale(textObj, 1.1f, 0.2f).OnComplete([this, textObj] {
        const float max = float(maxProgress);
        Tween::Value(0.0f, float(currentProgress), timeBar,
                     [this, max](float x) {
                         if (Text* t = txtProgress.Get())
                             t->SetText(FloatExtension::FormatForMainPanel(x) + "/" +
                                        FloatExtension::FormatForMainPanel(max));
                     })
            .SetEase(Ease::InSine)
            .SetOwner(this)
            .OnComplete([textObj] { Tween::Scale(textObj, 1.0f, 0.2f); });
        Tween::Value(0.0f, float(currentProgress), timeBar,
                     [this](float x) {
                         if (Slider* s = bar.Get()) s->SetValueWithoutNotify(x);
                     })
            .SetEase(Ease::InSine)
            .SetOwner(this)
            .OnComplete([this, textObj] {
                scaleIcon_ = Tween::Scale(textObj, 1.2f, 0.3f).SetLoops(2, LoopType::Yoyo);
            });
    });
}

void StatisticBar::OffBar() {
    scaleFull_.Kill();
    scaleIcon_.Kill();
}

}  // namespace vm
