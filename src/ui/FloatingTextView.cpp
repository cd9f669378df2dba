/*
 * Mirrors the live floating-text entries onto pooled canvas Texts. Each LateUpdate walks the
 * entries, projects their world positions through the main camera and the canvas mapping, and
 * hands the visible ones pool slots from 0 upwards. No slot belongs to a particular entry, so
 * every property that differs between entries is written again each frame. Slots past the last one
 * used are switched off.
 */
#include "ui/FloatingTextView.h"

#include "platform/camera/Camera.h"
#include "platform/effects/FloatingText.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cctype>

namespace vm {

namespace {
constexpr Vec2 kTextBox{600.0f, 200.0f};
}

// Copies the text through, adding "em" after a bare number: "<size=3>12</size>" becomes
// "<size=3em>12</size>". In "<size=50%>" the scan stops at the percent sign, not at the bracket,
// so the tag stays as it is; "<size=>" has no digits and is left too.
std::string FloatingTextView::RelativeSizes(const std::string& richText) {
    static const std::string kOpen = "<size=";
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t tag = richText.find(kOpen, at);
        if (tag == std::string::npos) break;
        std::size_t end = tag + kOpen.size();
        while (end < richText.size() &&
               (std::isdigit(static_cast<unsigned char>(richText[end])) || richText[end] == '.'))
            ++end;
        out.append(richText, at, end - at);
        if (end > tag + kOpen.size() && end < richText.size() && richText[end] == '>') out += "em";
        at = end;
    }
    out.append(richText, at, std::string::npos);
    return out;
}

Text& FloatingTextView::PooledText(std::size_t index) {
    // The size test must come first, as it guards the index. The loop grows the pool up to the
    // index, and a slot whose Text has been destroyed gets a new one in place.
    while (pool_.size() <= index || !pool_[index]) {
        GameObject* o = scene().CreateObject("FloatingText", &gameObject());
        o->AddComponent<RectTransform>().SetPointAnchored({0.0f, 0.0f}, kTextBox);
        auto& text = o->AddComponent<Text>();
        text.raycastTarget = false;  // numbers float over the floor, where a press steers
        text.settings.bold = true;
        text.settings.wrap = false;
        if (pool_.size() <= index)
            pool_.emplace_back(&text);
        else
            pool_[index] = &text;
    }
    return *pool_[index];
}

void FloatingTextView::LateUpdate() {
    const FloatingTextSystem* system = FloatingTextSystem::Current();
    const Camera* camera = Camera::Main();
    const Canvas* canvas = FindCanvas(gameObject());
    // Stays 0 when the system, camera or canvas is missing, so the last loop then hides the whole
    // pool.
    std::size_t used = 0;
    if (system && camera && canvas) {
        const ScreenMapping map =
            ScreenMapping::Fit(ReferenceResolution(*canvas), camera->viewportSize);
        for (const FloatingText& entry : system->entries()) {
            const Vec3 screen = camera->WorldToScreenPoint(entry.position);
            // Points behind the camera are skipped before a slot is taken, which keeps the used
            // slots contiguous.
            if (screen.z <= 0.0f) continue;
            Text& text = PooledText(used++);
            text.gameObject().SetActive(true);
            if (auto* rect = text.gameObject().GetComponent<RectTransform>())
                rect->anchoredPosition = map.ScreenToCanvas({screen.x, screen.y});
            text.text = RelativeSizes(entry.text);
            // The em sizes multiply this value: an entry of size 40 gives 20 here, and its
            // "<size=3>" part is drawn at 60.
            text.settings.fontSize = entry.fontSize * kSizeScale;
            text.color = entry.colour;
            // The colour was just copied afresh, so the fade does not build up from frame to
            // frame.
            text.color.w *= entry.alpha;
        }
    }
    for (std::size_t i = used; i < pool_.size(); ++i)
        if (Text* t = pool_[i].Get()) t->gameObject().SetActive(false);
}

}  // namespace vm
