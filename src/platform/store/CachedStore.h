#pragma once
// The part every store shares: an in-memory table of values that serves all reads in O(1),
// and the DeleteAll rule. Implementations hear about each accepted change through the hooks.

#include "platform/store/KeyValueStore.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

namespace vm {

// Alternatives in slot-kind order; the SQLite file stores the index as the kind.
using StoreValue = std::variant<std::int32_t, float, std::string>;

struct StoreKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};
using StoreTable = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;

class CachedStore : public IKeyValueStore {
  public:
    bool HasKey(std::string_view key) const final;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const final;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const final;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const final;

    void SetInt(std::string_view key, std::int32_t value) final;
    void SetFloat(std::string_view key, float value) final;
    void SetString(std::string_view key, std::string_view value) final;
    void DeleteKey(std::string_view key) final;
    void DeleteAll() final;

    // True once DeleteAll ran: writes are ignored from then on.
    [[nodiscard]] bool WritesBlocked() const { return writesBlocked_; }

  protected:
    CachedStore() = default;
    explicit CachedStore(StoreTable loaded) : values_(std::move(loaded)) {}

    const StoreTable& Values() const { return values_; }

    // Called after the table changed. `key` stays valid only for the call.
    virtual void OnChanged(const std::string& /*key*/) {}
    // Called after DeleteAll emptied the table.
    virtual void OnDeletedAll() {}

  private:
    void Put(std::string_view key, StoreValue value);
    bool AcceptWrite(std::string_view key) const;

    StoreTable values_;
    bool writesBlocked_ = false;
};

}  // namespace vm
