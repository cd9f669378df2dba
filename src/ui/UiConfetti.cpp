/*
 * Drops scraps as child objects, each driven by one linear tween from 0 to 1 that works out
 * position, spin and alpha from random values picked when the scrap is made. Bursts may overlap:
 * each adds its scraps to the shared list pieces_, which Stop empties and PiecesInFlight counts.
 * The callbacks hold Refs and test them, since a scrap may be gone by the time they run.
 */
#include "ui/UiConfetti.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vm {

void UiConfetti::Burst(int count) {
    // A landed scrap destroys itself but leaves its dead Ref in the list, so each burst first
    // sweeps those out.
    std::erase_if(pieces_, [](const Ref<GameObject>& p) { return !p.IsAlive(); });
    const RectTransform* area = GetComponent<RectTransform>();
    if (!area || colors.empty()) return;
    const Vec2 size = area->Size();
    Scene& world = scene();
    for (int i = 0; i < count; ++i) {
        GameObject* piece = world.CreateObject("Confetti", &gameObject());
        auto& rect = piece->AddComponent<RectTransform>();
        const Vec2 top{Random::Range(0.0f, size.x), pieceSize.y};
        rect.SetPointAnchored({0.0f, 1.0f}, pieceSize, top);
        auto& image = piece->AddComponent<Image>();
        image.sprite = "Confetti";
        image.raycastTarget = false;  // it falls over buttons; it never takes their touches
        image.color = colors[std::size_t(Random::Range(0, int(colors.size())))];
        image.color.w = 0.0f;  // unseen above the edge until its fall begins
        const float fall = fallSeconds * Random::Range(0.8f, 1.2f);
        // The centre starts one scrap height above the top edge and ends one below the bottom:
        // over a 1920-high area with 36-high scraps it drops 1992, from 36 to -1956.
        const float drop = size.y + 2.0f * pieceSize.y;
        const float spin = Random::Range(-540.0f, 540.0f);
        const float phase = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float swings = Random::Range(1.0f, 2.5f);
        Ref<RectTransform> r = &rect;
        Ref<Image> img = &image;
        Ref<GameObject> self = piece;
        Tween::Value(0.0f, 1.0f, fall,
                     [=, this](float t) {
                         RectTransform* rt = r.Get();
                         GameObject* o = self.Get();
                         if (!rt || !o) return;
                         const float wave =
                             std::sin(phase + t * swings * 2.0f * std::numbers::pi_v<float>);
                         // Position is worked out from the start point rather than added to, so
                         // uneven frames build up no error.
                         rt->anchoredPosition = top + Vec2(wave * sway, -drop * t);
                         o->SetLocalEulerAngles({0.0f, 0.0f, spin * t});
                         // Opaque until t = 0.75, half at 0.875, gone at 1.
                         if (Image* im = img.Get())
                             im->color.w = std::clamp((1.0f - t) * 4.0f, 0.0f, 1.0f);
                     })
            .SetEase(Ease::Linear)
            .SetDelay(Random::Range(0.0f, spawnSeconds))
            .SetTimeBase(timeBase)
            .SetOwner(piece)
            .OnComplete([self] {
                if (GameObject* o = self.Get()) o->scene().Destroy(o);
            });
        pieces_.push_back(self);
    }
}

void UiConfetti::Stop() {
    for (const Ref<GameObject>& p : pieces_)
        if (GameObject* o = p.Get()) o->scene().Destroy(o);
    pieces_.clear();
}

int UiConfetti::PiecesInFlight() const {
    return int(std::count_if(pieces_.begin(), pieces_.end(), [](const Ref<GameObject>& p) {
        // A scrap already marked for destruction may still be alive, but no longer counts.
        return p.IsAlive() && !p->IsDestroying();
    }));
}

}  // namespace vm
