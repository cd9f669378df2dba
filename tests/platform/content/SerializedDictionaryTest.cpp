/*
 * Checks SerializedDictionary, a sorted map that is stored as two parallel lists, keyData and
 * valueData. AfterLoad rebuilds the map from the lists and BeforeSave refills the lists from the
 * map; between those calls the two sides may differ. The first tests call these steps by hand, and
 * the later ones go through the content reader and check the paths in its errors.
 */
#include "TestContent.h"
#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vm {
namespace {

using Dict = SerializedDictionary<Element, int>;
using E = Element;

// The two lists may differ in length on purpose; expected holds what the map must contain after
// loading.
struct LoadCase {
    const char* what;
    std::vector<E> keys;
    std::vector<int> values;
    std::vector<std::pair<E, int>> expected;  // in key order
};

// Keeps the map's iteration order, so comparing the result checks the order of the keys as well as
// the pairs.
std::vector<std::pair<E, int>> Pairs(const Dict& d) {
    std::vector<std::pair<E, int>> out;
    for (const auto& [k, v] : d) out.emplace_back(k, v);
    return out;
}

TEST(SerializedDictionary, LoadsFromTwoParallelListsWithTheLoadRules) {
    // Pairs are formed by index up to the end of the shorter list, and a later pair overwrites an
    // earlier one. Keys Fire, Ice, Fire with values 1, 2, 3 set Fire to 1, Ice to 2, then Fire to
    // 3. Results sort by enum value: Fire 0, Ice 1, Storm 2.
    const std::vector<LoadCase> cases{
        {"one pair per index", {E::Ice, E::Fire}, {2, 1}, {{E::Fire, 1}, {E::Ice, 2}}},
        {"a repeated key keeps the later value",
         {E::Fire, E::Ice, E::Fire},
         {1, 2, 3},
         {{E::Fire, 3}, {E::Ice, 2}}},
        {"surplus keys are ignored",
         {E::Fire, E::Ice, E::Storm},
         {1, 2},
         {{E::Fire, 1}, {E::Ice, 2}}},
        {"surplus values are ignored", {E::Storm}, {5, 6, 7}, {{E::Storm, 5}}},
        {"empty lists give an empty map", {}, {4}, {}},
    };
    for (const auto& c : cases) {
        Dict d;
        d[E::Storm] = 99;  // loading replaces what was there
        d.keyData = c.keys;
        d.valueData = c.values;
        d.AfterLoad();
        EXPECT_EQ(Pairs(d), c.expected) << c.what;
    }
}

// The lists start with an old pair, Fire 7, which must be replaced and not added to. The map is
// filled as Storm, Fire, Ice to show that saving follows key order, not insertion order.
TEST(SerializedDictionary, SavesEveryPairInKeyOrder) {
    Dict d;
    d.keyData = {E::Fire};
    d.valueData = {7};
    d[E::Storm] = 3;
    d[E::Fire] = 1;
    d[E::Ice] = 2;
    d.BeforeSave();
    EXPECT_EQ(d.keyData, (std::vector<E>{E::Fire, E::Ice, E::Storm}));
    EXPECT_EQ(d.valueData, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ToContentJson(d).dump(), R"({"keyData":["Fire","Ice","Storm"],"valueData":[1,2,3]})");
}

TEST(SerializedDictionary, MapOperationsFindAndCount) {
    Dict d;
    d[E::Ice] = 4;
    EXPECT_TRUE(d.contains(E::Ice));
    EXPECT_FALSE(d.contains(E::Fire));
    EXPECT_EQ(d.find(E::Fire), d.end());
    ASSERT_NE(d.Find(E::Ice), nullptr);
    EXPECT_EQ(*d.Find(E::Ice), 4);
    // Still one entry: looking up Fire must not insert it, as operator[] would.
    EXPECT_EQ(d.size(), 1u);
}

struct Holder {
    SerializedDictionary<Element, float> costs;
    SerializedDictionary<int, std::string> levels;
};

}  // namespace

template <>
struct ContentObject<Holder> {
    static void Read(ContentReader& r, Holder& h) {
        r.Read("costs", h.costs);
        r.Read("levels", h.levels);
    }
};

namespace {

// Ice appears twice, so 3 replaces 1.5, and the third value in levels has no key and is dropped.
// The test makes no AfterLoad call, so reading must fill the map itself.
TEST(SerializedDictionary, LoadsFromContentWithEnumKeysByNameAndIntKeys) {
    auto file = ContentFile::Parse(R"({
        "costs": {"keyData": ["Ice", "Fire", "Ice"], "valueData": [1.5, 2, 3]},
        "levels": {"keyData": [3, 1], "valueData": ["c", "a", "surplus"]}})",
                                   "content/config/holder.json");
    ASSERT_TRUE(file.ok());
    std::vector<std::string> errors;
    Holder h;
    EXPECT_TRUE(file->Reader(errors).As(h));
    EXPECT_TRUE(errors.empty());
    // Size is checked before the lookups, because operator[] would add a missing key and hide the
    // fault.
    EXPECT_EQ(h.costs.size(), 2u);
    EXPECT_FLOAT_EQ(h.costs[E::Ice], 3.0f);
    EXPECT_FLOAT_EQ(h.costs[E::Fire], 2.0f);
    EXPECT_EQ(h.levels.size(), 2u);
    EXPECT_EQ(h.levels[1], "a");
}

// The empty lists in levels are valid, so only the misspelt valueDta is reported there. The
// dictionary checks its own fields, which is why the message lists just keyData and valueData.
TEST(SerializedDictionary, ABadKeyNameIsReportedAtItsPath) {
    auto file = ContentFile::Parse(
        R"({"costs": {"keyData": ["Ice", "Lava"], "valueData": [1, 2]},
            "levels": {"keyData": [], "valueData": [], "valueDta": []}})",
        "content/config/holder.json");
    ASSERT_TRUE(file.ok());
    std::vector<std::string> errors;
    Holder h;
    file->Reader(errors).As(h);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "content/config/holder.json: /costs/keyData/1: expected one of Fire, "
                          "Ice, Storm, got \"Lava\"",
                          "content/config/holder.json: /levels/valueDta: unknown field (known "
                          "fields: keyData, valueData)"}));
}

}  // namespace
}  // namespace vm
