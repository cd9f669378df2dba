#pragma once
// A store that lives only in memory: the default before the game installs its file store, and
// the store of tests. Behaves like the file store for every read and write; Save keeps nothing.

#include "platform/store/CachedStore.h"

namespace vm {

class MemoryStore final : public CachedStore {
  public:
    MemoryStore() = default;

    // Counts the call; fails (returns false, logs an error) while failures are queued.
    [[nodiscard]] bool Save() override;

    // Test hooks for code that saves.
    [[nodiscard]] int SaveCalls() const { return saveCalls_; }
    // The next `count` Save calls fail.
    void FailNextSaves(int count) { failuresQueued_ = count; }

  private:
    int saveCalls_ = 0;
    int failuresQueued_ = 0;
};

}  // namespace vm
