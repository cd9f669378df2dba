#pragma once
// UiAction: the multicast callback of UI controls (button clicks, value changes).
// Listeners run in the order added. Adding or removing listeners while it is invoked is safe:
// the listeners present at the start of an invoke are called unless removed before their turn.

#include <functional>
#include <memory>
#include <vector>

namespace vm {

template <class... Args>
class UiAction {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(listener)}));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [&](const auto& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->removed) e->listener(args...);
    }
    std::size_t ListenerCount() const { return entries_.size(); }

  private:
    struct Entry {
        int id;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace vm
