#pragma once
// SerializedDictionary<K, V>: a map from K (an enum or an int) to V whose stored form is two
// parallel lists, keyData and valueData. Every configuration map of the game is one.
//
// Moving between the two forms (nothing else does):
//  - AfterLoad(): the map is cleared, then for each index i below both list counts
//    map[keyData[i]] = valueData[i]. A repeated key keeps the later value; the surplus entries
//    of the longer list are ignored.
//  - BeforeSave(): both lists are cleared, then every pair of the map is appended in key
//    order (for an enum, its declaration order by value).
//
// Content form: {"keyData": [...], "valueData": [...]} with enum keys by name (EnumNames) and
// int keys as integers; values are anything a ContentReader reads. Reading one from content
// runs AfterLoad. Iteration is in key order; iterators are invalidated only by erasing their
// entry, clear and AfterLoad.

#include "platform/content/ContentReader.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <type_traits>
#include <vector>

namespace vm {

template <class K, class V>
class SerializedDictionary {
    static_assert(std::is_enum_v<K> || std::is_integral_v<K>, "keys are enums or integers");

  public:
    using Map = std::map<K, V>;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    // The stored form.
    std::vector<K> keyData;
    std::vector<V> valueData;

    void AfterLoad() {
        map_.clear();
        const std::size_t count = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < count; ++i) map_.insert_or_assign(keyData[i], valueData[i]);
    }

    void BeforeSave() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : map_) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // ---- map operations
    V& operator[](const K& key) { return map_[key]; }
    iterator find(const K& key) { return map_.find(key); }
    const_iterator find(const K& key) const { return map_.find(key); }
    // The value at `key`, or null.
    V* Find(const K& key) {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }
    bool contains(const K& key) const { return map_.count(key) != 0; }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        return map_.insert_or_assign(key, std::move(value));
    }
    std::size_t erase(const K& key) { return map_.erase(key); }
    void clear() { map_.clear(); }
    iterator begin() { return map_.begin(); }
    iterator end() { return map_.end(); }
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }

  private:
    Map map_;
};

template <class K, class V>
struct ContentObject<SerializedDictionary<K, V>> {
    static void Read(ContentReader& r, SerializedDictionary<K, V>& dict) {
        r.Read("keyData", dict.keyData);
        r.Read("valueData", dict.valueData);
        dict.AfterLoad();
    }
};

// The saved form, {"keyData": [...], "valueData": [...]}, after BeforeSave.
template <class K, class V>
nlohmann::json ToContentJson(SerializedDictionary<K, V>& dict) {
    dict.BeforeSave();
    return {{"keyData", ToContentJson(dict.keyData)}, {"valueData", ToContentJson(dict.valueData)}};
}

}  // namespace vm
