#pragma once
// Small value types of the tween library: what a tween is tied to, which property it drives,
// how it loops and which clock it runs on.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string_view>

namespace vm {

// Game time stops at time scale 0 (the pause window); real time always runs.
enum class TimeBase : uint8_t { Game, Real };

// Restart: every loop runs start -> end again. Yoyo: odd loops run end -> start, so an even
// count ends where it began (a count of 2 goes there and back).
enum class LoopType : uint8_t { Restart, Yoyo };

inline constexpr int kInfiniteLoops = -1;

enum class Axis : uint8_t { X = 0, Y = 1, Z = 2 };

// The object or component a tween belongs to. A tween whose target (or owner) is destroyed is
// killed at its next update without its target being touched and without OnComplete.
// Holds weak references only; building one from a null pointer gives an empty target.
class TweenTarget {
  public:
    TweenTarget() = default;
    TweenTarget(GameObject* object) : object_(object), key_(object) {}             // NOLINT
    TweenTarget(Component* component) : component_(component), key_(component) {}  // NOLINT
    TweenTarget(const Ref<GameObject>& object) : TweenTarget(object.Get()) {}      // NOLINT
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    TweenTarget(const Ref<T>& component)
        : TweenTarget(static_cast<Component*>(component.Get())) {}  // NOLINT

    bool IsSet() const { return key_ != nullptr; }
    // Set, and its object or component not destroyed.
    bool IsAlive() const { return object_ ? object_.IsAlive() : component_.IsAlive(); }
    // The object the target stands for (a component's own object), or null once destroyed.
    GameObject* Object() const {
        if (key_ == nullptr) return nullptr;
        if (auto* o = object_.Get()) return o;
        auto* c = component_.Get();
        return c ? &c->gameObject() : nullptr;
    }
    // Identity for "same target" tests: the address the target had when it was named.
    const void* key() const { return key_; }

  private:
    Ref<GameObject> object_;
    Ref<Component> component_;
    const void* key_ = nullptr;
};

// Names a property of a target for the supersede rule of generic tweens (Tween::To): two
// tweens with the same target and the same key drive the same property, and the newer one
// wins. Built from a name at compile time: `constexpr PropertyKey kAlpha{"alpha"}`.
struct PropertyKey {
    uint64_t value = 0;  // 0: no key (the tween supersedes nothing)
    constexpr PropertyKey() = default;
    constexpr explicit PropertyKey(std::string_view name) : value(Hash(name)) {}
    constexpr bool IsSet() const { return value != 0; }
    constexpr bool operator==(const PropertyKey&) const = default;

  private:
    static constexpr uint64_t Hash(std::string_view name) {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (char c : name) h = (h ^ uint8_t(c)) * 1099511628211ull;
        return h == 0 ? 1 : h;
    }
};

}  // namespace vm
