#pragma once
// Ref<T>: the weak reference through which everything that can be destroyed is held.
// Reading a Ref whose object has been destroyed (at the end of the frame Destroy was called in)
// gives null. A Ref never keeps its object alive. Copyable, cheap, main thread only.

#include <memory>

namespace vm {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::weak_ptr<T> weak) : weak_(std::move(weak)), object_(weak_.lock().get()) {}
    // Any engine object (GameObject, Component and their subclasses) can be referenced from a
    // raw pointer, since the scene owns it through a shared_ptr.
    Ref(T* object) {  // NOLINT(google-explicit-constructor): a Ref stands in for a pointer
        if (object) {
            weak_ = std::shared_ptr<T>(object->SharedFromThis(), object);
            object_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : weak_(other.Weak()), object_(other.Raw()) {}  // NOLINT

    // The object, or null once it is destroyed.
    // No lock(): the scene releases objects only on the main thread, between the reads of
    // one frame, so an unexpired reference's object is still there.
    T* Get() const {
        if (!object_ || weak_.expired()) return nullptr;
        return !object_->IsDestroyed() ? object_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        weak_.reset();
        object_ = nullptr;
    }

    const std::weak_ptr<T>& Weak() const { return weak_; }
    // The pointer as taken, alive or not; only for building other references.
    T* Raw() const { return object_; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return !weak_.owner_before(other.Weak()) && !other.Weak().owner_before(weak_) &&
               Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    std::weak_ptr<T> weak_;
    T* object_ = nullptr;
};

}  // namespace vm
