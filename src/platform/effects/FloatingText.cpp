/*
 * Moves and fades floating texts and keeps the list of templates they are spawned from. Templates
 * add themselves in Awake, to the current system or to a waiting list that the next system takes
 * over. Spawn copies a template's settings into an entry, which OnAnimation then ages and finally
 * drops.
 */
#include "platform/effects/FloatingText.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace vm {
namespace {
FloatingTextSystem* gCurrent = nullptr;
// Templates woken before the system exists wait here and join it when it is created.
std::vector<FloatingTextTemplate*>& Waiting() {
    static std::vector<FloatingTextTemplate*> waiting;
    return waiting;
}
}  // namespace

void FloatingTextTemplate::Awake() {
    if (gCurrent)
        gCurrent->templates_.push_back(this);
    else
        Waiting().push_back(this);
}

void FloatingTextTemplate::OnDestroy() {
    // Either list may hold this template, and a pointer left behind would dangle.
    if (gCurrent) std::erase(gCurrent->templates_, this);
    std::erase(Waiting(), this);
}

FloatingTextSystem::FloatingTextSystem() {
    gCurrent = this;
    templates_ = std::move(Waiting());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    Waiting().clear();
}

FloatingTextSystem::~FloatingTextSystem() {
    // A newer system may have taken over gCurrent and must stay current.
    if (gCurrent == this) gCurrent = nullptr;
}

FloatingTextSystem* FloatingTextSystem::Current() {
    return gCurrent;
}

void FloatingTextSystem::Spawn(const FloatingTextTemplate& from, const Vec3& worldPosition,
                               std::string richText) {
    FloatingText e;
    e.position = worldPosition;
    e.text = std::move(richText);
    e.lifetime = std::max(from.lifetime, 0.0f);
    e.riseSpeed = from.riseSpeed;
    e.fadeDuration = std::max(from.fadeDuration, 0.0f);
    e.fontSize = from.fontSize;
    e.colour = from.colour;
    // A lifetime of zero or less spawns nothing.
    if (e.lifetime > 0.0f) entries_.push_back(std::move(e));
}

void FloatingTextSystem::Spawn(int templateIndex, const Vec3& worldPosition, std::string richText) {
    if (templateIndex < 0 || templateIndex >= int(templates_.size())) {
        Log::Error("FloatingTextSystem::Spawn: no template {} ({} known)", templateIndex,
                   templates_.size());
        return;
    }
    Spawn(*templates_[std::size_t(templateIndex)], worldPosition, std::move(richText));
}

void FloatingTextSystem::OnAnimation(float gameDelta) {
    if (gameDelta <= 0.0f) return;
    for (auto& e : entries_) {
        e.age += gameDelta;
        e.position.y += e.riseSpeed * gameDelta;
        const float left = e.lifetime - e.age;
        // With lifetime 1 and fadeDuration 0.3, an age of 0.85 leaves 0.15 seconds and gives alpha
        // 0.5. Without a fade, alpha stays 1 to the end and the division by zero is avoided.
        e.alpha = e.fadeDuration > 0.0f ? std::clamp(left / e.fadeDuration, 0.0f, 1.0f)
                                        : (left > 0.0f ? 1.0f : 0.0f);
    }
    std::erase_if(entries_, [](const FloatingText& e) { return e.age >= e.lifetime; });
}

}  // namespace vm
