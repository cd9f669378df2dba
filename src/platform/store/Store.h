#pragma once
// The game's one persistent store, reached from anywhere as Store::Get().
// Until the app installs its file store (at start-up, before the main scene), Get() answers with
// a process-wide MemoryStore, so code and tests that never install one still work.
// Main thread only.

#include "platform/store/KeyValueStore.h"

#include <memory>
#include <utility>

namespace vm {

class Store {
  public:
    // The installed store, or the built-in memory store. The reference stays valid until the
    // next Install.
    [[nodiscard]] static IKeyValueStore& Get();

    // Takes ownership of `store` and returns the one it replaces (null when that was the
    // built-in memory store). Installing null goes back to the built-in memory store.
    static std::unique_ptr<IKeyValueStore> Install(std::unique_ptr<IKeyValueStore> store);
};

}  // namespace vm
