/*
 * Serves typed reads from one in-memory table and sends changes through a common gate. Each setter
 * ends in Put, which, like DeleteKey, asks AcceptWrite first, changes the table and then calls
 * OnChanged, so a hook already sees the new state. DeleteAll sets the flag that closes the gate,
 * and no member opens it again.
 */
#include "platform/store/CachedStore.h"

#include "platform/engine/Log.h"

namespace vm {
namespace {

template <class T, class Table>
T Read(const Table& values, std::string_view key, T defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // get_if gives null when the slot holds another kind: after SetInt("level", 12),
    // GetString("level", "?") returns "?".
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

}  // namespace

bool CachedStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

std::int32_t CachedStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Read(values_, key, defaultValue);
}

float CachedStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read(values_, key, defaultValue);
}

std::string CachedStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read(values_, key, std::string(defaultValue));
}

void CachedStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}
void CachedStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void CachedStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void CachedStore::DeleteKey(std::string_view key) {
    if (!AcceptWrite(key)) return;
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Copied because the erase destroys the table's own key, and the hook needs a string that
    // lives through its call.
    const std::string erased = it->first;
    values_.erase(it);
    OnChanged(erased);
}

void CachedStore::DeleteAll() {
    // Emptied and blocked before the hook runs, so the hook finds no values left and no new ones
    // can slip in.
    values_.clear();
    writesBlocked_ = true;
    OnDeletedAll();
}

void CachedStore::Put(std::string_view key, StoreValue value) {
    if (!AcceptWrite(key)) return;
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        it->second = std::move(value);
    }
    OnChanged(it->first);
}

bool CachedStore::AcceptWrite(std::string_view key) const {
    if (!writesBlocked_) return true;
    Log::Debug(
        "store: write to \"{}\" ignored: everything was deleted, writes resume after a restart",
        key);
    return false;
}

}  // namespace vm
