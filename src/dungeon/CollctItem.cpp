/*
 * Plays the count-up of one row as a chain of tweens, each stage started by the completion of the
 * one before: the icon rises, it grows, the number counts, then icon and text go back.
 */
#include "dungeon/CollctItem.h"

#include "core/FloatExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace vm {

void CollctItem::Reset() {
    if (Text* t = txtValue.Get()) t->SetText("0");
}

void CollctItem::ShowCollect(float value) {
    // The tweens capture these references and not `this`, so the chain does not need the record to
    // stay alive.
    Text* text = txtValue.Get();
    Ref<GameObject> textObj = text ? &text->gameObject() : nullptr;
    Ref<Text> label = txtValue;
    Ref<GameObject> iconObj = icon;
    if (textObj) Tween::Scale(textObj, 1.2f, 0.2f);
    // Without an icon the chain never starts: the text has grown but neither counts nor shrinks
    // back.
    if (!iconObj) return;
    // Relative, so the later step of -40 undoes this +40 wherever the row is laid out.
    Tween::MoveAxis(iconObj, Axis::Y, 40.0f, 0.2f).SetRelative().OnComplete([=] {
        Tween::Scale(iconObj, 1.2f, 0.2f).OnComplete([=] {
            Tween::Value(0.0f, value, 0.7f,
                         [label](float x) {
                             if (Text* t = label.Get())
                                 t->SetText(FloatExtension::FormatForMainPanel(x));
                         })
                .SetEase(Ease::InSine)
                .SetOwner(iconObj)
                .OnComplete([=] {
                    Tween::MoveAxis(iconObj, Axis::Y, -40.0f, 0.2f).SetRelative();
                    Tween::Scale(iconObj, 1.0f, 0.2f);
                    if (textObj) Tween::Scale(textObj, 1.0f, 0.2f);
                });
        });
    });
}

}  // namespace vm
