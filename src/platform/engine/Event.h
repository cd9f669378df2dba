#pragma once
// Multicast events, raised synchronously on the main thread.
//
//   Event<int> onChanged;
//   Subscription sub = onChanged.Subscribe([](int v) { ... });   // unsubscribes when destroyed
//   onChanged.Raise(5);
//
// Raising with no subscriber does nothing. A handler may subscribe or unsubscribe any handler,
// itself included, while the event is being raised: handlers added during a raise are first
// called at the next raise, handlers removed during a raise are not called after removal.
// A component keeps its Subscriptions as members, so a destroyed subscriber is never called.

#include <functional>
#include <memory>
#include <vector>

namespace vm {

namespace detail {
struct SlotBase {
    bool connected = true;
    virtual ~SlotBase() = default;
};
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Disconnect(SlotBase* slot) = 0;
};
}  // namespace detail

// RAII handle to one handler. Move-only; Unsubscribe() (or destruction) removes the handler.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::weak_ptr<detail::SlotBase> slot)
        : core_(std::move(core)), slot_(std::move(slot)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            core_ = std::move(other.core_);
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        auto core = core_.lock();
        auto slot = slot_.lock();
        if (core && slot) core->Disconnect(slot.get());
        core_.reset();
        slot_.reset();
    }
    bool IsConnected() const {
        auto slot = slot_.lock();
        return slot && slot->connected && !core_.expired();
    }
    // Keeps the handler subscribed for the event's whole life.
    void Release() {
        core_.reset();
        slot_.reset();
    }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::weak_ptr<detail::SlotBase> slot_;
};

// Collects subscriptions so an owner can drop them all at once.
class SubscriptionSet {
public:
    void Add(Subscription s) { subs_.push_back(std::move(s)); }
    SubscriptionSet& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { subs_.clear(); }
    std::size_t Size() const { return subs_.size(); }

private:
    std::vector<Subscription> subs_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        core_->slots.push_back(slot);
        return Subscription(core_, slot);
    }

    // Forever-subscribed handler, for owners that live as long as the event.
    void SubscribeForever(Handler handler) { Subscribe(std::move(handler)).Release(); }

    void Raise(Args... args) const {
        if (core_->slots.empty()) return;
        // Snapshot so that handlers may add or remove handlers while we iterate.
        auto snapshot = core_->slots;
        for (auto& slot : snapshot) {
            if (slot->connected) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    std::size_t SubscriberCount() const { return core_->slots.size(); }
    void Clear() {
        for (auto& s : core_->slots) s->connected = false;
        core_->slots.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Handler handler;
    };
    struct Core : detail::EventCoreBase {
        std::vector<std::shared_ptr<Slot>> slots;
        void Disconnect(detail::SlotBase* slot) override {
            slot->connected = false;
            std::erase_if(slots, [slot](const auto& s) { return s.get() == slot; });
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace vm
