/*
 * Keeps the current store in function-local statics, each built on first use, and falls back to
 * memory while the installed pointer is null.
 */
#include "platform/store/Store.h"

#include "platform/store/MemoryStore.h"

#include <utility>

namespace vm {
namespace {

std::unique_ptr<IKeyValueStore>& Installed() {
    static std::unique_ptr<IKeyValueStore> store;
    return store;
}

IKeyValueStore& BuiltIn() {
    static MemoryStore store;
    return store;
}

}  // namespace

IKeyValueStore& Store::Get() {
    auto& installed = Installed();
    return installed ? *installed : BuiltIn();
}

std::unique_ptr<IKeyValueStore> Store::Install(std::unique_ptr<IKeyValueStore> store) {
    // Ownership of the old store passes out; a caller ignoring the result destroys it here.
    return std::exchange(Installed(), std::move(store));
}

}  // namespace vm
