#pragma once
// The floating-number library: damage numbers, pickup amounts and bonus names that rise from
// a world position and fade out.
//
// FloatingTextTemplate: a component on a template object (the game keeps them under a
// deactivated holder). Its settings are shared by every text spawned from it: setting
// `lifetime` affects every later spawn until someone sets it again.
// FloatingTextSystem::Spawn makes a copy: a plain entry that takes the template's settings as
// they are at that moment and is always shown, whatever the template's object is doing. The
// system rises and fades the entries on game time and drops them at the end of their
// lifetime; the renderer draws entries() (world position, rich text, alpha).

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace vm {

class FloatingTextTemplate : public Component {
  public:
    float lifetime = 1.0f;      // seconds on screen
    float riseSpeed = 1.5f;     // scene units per second, upwards
    float fadeDuration = 0.3f;  // the last seconds of the lifetime fade alpha to 0
    float fontSize = 36.0f;     // base size; rich-text size tags scale from it
    Vec4 colour{1.0f};

    void Awake() override;
    void OnDestroy() override;
};

struct FloatingText {
    Vec3 position{0.0f};  // world; rises over time
    std::string text;     // rich text: colour, size and sprite tags as the game writes them
    float alpha = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    float riseSpeed = 0.0f;
    float fadeDuration = 0.0f;
    float fontSize = 36.0f;
    Vec4 colour{1.0f};
};

class FloatingTextSystem : public EngineSystem {
  public:
    FloatingTextSystem();
    ~FloatingTextSystem() override;
    FloatingTextSystem(const FloatingTextSystem&) = delete;
    FloatingTextSystem& operator=(const FloatingTextSystem&) = delete;

    // The live system, or null.
    static FloatingTextSystem* Current();

    void Spawn(const FloatingTextTemplate& from, const Vec3& worldPosition, std::string richText);
    // By index into templates(); an unknown index is logged and spawns nothing.
    void Spawn(int templateIndex, const Vec3& worldPosition, std::string richText);

    // Every template that exists, in creation order (inactive ones included).
    const std::vector<FloatingTextTemplate*>& templates() const { return templates_; }
    const std::vector<FloatingText>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    void OnAnimation(float gameDelta) override;

  private:
    friend class FloatingTextTemplate;
    std::vector<FloatingTextTemplate*> templates_;
    std::vector<FloatingText> entries_;
};

}  // namespace vm
