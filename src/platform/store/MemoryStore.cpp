/*
 * Counts each Save, failed ones included; after FailNextSaves(2) the results are false, false,
 * true.
 */
#include "platform/store/MemoryStore.h"

#include "platform/engine/Log.h"

namespace vm {

bool MemoryStore::Save() {
    ++saveCalls_;
    if (failuresQueued_ > 0) {
        --failuresQueued_;
        Log::Error("store: save failed (simulated)");
        return false;
    }
    return true;
}

}  // namespace vm
