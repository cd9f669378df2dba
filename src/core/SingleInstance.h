#pragma once
// Class-wide single instances. Every manager and single-instance window registers itself when
// it is created (its Awake) and is reached only through T::Instance().
//
// Two policies: KeepFirst registers only when no live instance is registered yet; KeepLast
// always replaces the registration. Registrations are never cleared; an instance that has been
// destroyed reads as missing (and a KeepFirst class then accepts the next one), so a test that
// builds a fresh scene gets fresh instances.

#include "platform/engine/Ref.h"

namespace vm {

enum class InstancePolicy { KeepFirst, KeepLast };

template <class T, InstancePolicy Policy>
class SingleInstance {
public:
    // The registered instance, or null.
    static T* Instance() { return instance_.Get(); }

protected:
    // Call from the class's Awake.
    static void RegisterInstance(T* self) {
        if constexpr (Policy == InstancePolicy::KeepFirst) {
            if (instance_.IsAlive()) return;
        }
        instance_ = Ref<T>(self);
    }

private:
    static inline Ref<T> instance_;
};

template <class T>
using KeepFirstInstance = SingleInstance<T, InstancePolicy::KeepFirst>;
template <class T>
using KeepLastInstance = SingleInstance<T, InstancePolicy::KeepLast>;

}  // namespace vm
