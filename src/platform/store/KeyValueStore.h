#pragma once
// The persistent key-value store: everything the game keeps between launches.
//
// Contract shared by every implementation:
//  - A key is any byte string (UTF-8 expected, not checked). A key holds one slot kind at a time:
//    a 32-bit signed int, a 32-bit float or a string. Setting another kind replaces the old value.
//  - Reading a key that is missing, or that holds another kind, returns the default given
//    (an int key read with GetString gives the default string, not "12").
//  - Values round-trip exactly, floats bit for bit (NaN payloads, -0 and infinities included).
//  - Writes are visible to reads at once. Save makes every write so far durable; a write that is
//    not saved may be lost if the game dies, and is kept for the next Save if saving fails.
//  - DeleteAll removes every key at once and durably. From then until the game quits the store
//    accepts no writes (SetInt, SetFloat, SetString and DeleteKey are ignored with a debug line),
//    so that nothing re-creates a deleted key between the confirmation and the quit.
//  - Main thread only; no call throws.

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

class IKeyValueStore {
  public:
    virtual ~IKeyValueStore() = default;

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;

    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key,
                                              std::int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;

    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Removing a missing key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    // See the rule above: removes everything and blocks writes until the game quits.
    virtual void DeleteAll() = 0;

    // Commits every write since the last successful Save. False when the commit failed (the
    // failure is logged and the writes stay pending for the next Save).
    [[nodiscard]] virtual bool Save() = 0;
    // Save for a moment the player would hate to lose (a completed level, a purchase): it never
    // defers, waiting the few milliseconds a background checkpoint may hold the log.
    [[nodiscard]] virtual bool SaveNow() { return Save(); }
};

}  // namespace vm
