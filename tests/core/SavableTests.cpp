/*
 * Covers the persistent values that sit between game code and the store. Value() loads from the
 * store once and then answers from a cache, while SetValue writes to the store, raises the event
 * and leaves the cache to be reloaded. The fixture installs an empty store for each test, so keys
 * can repeat between tests without clashing.
 */
#include "core/Savable.h"

#include "core/MemoryStoreFixture.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>

namespace vm {
namespace {

using SavableTest = MemoryStoreFixture;

// Reading must have no side effect: a default that got written would freeze it in the save, and
// HasKey could no longer tell an untouched value from a stored one.
TEST_F(SavableTest, AFreshInstallReadsEveryDefaultAndWritesNothing) {
    SavableInt level("OpennedLevelDung", 1);
    SavableInt statLvl("SpeedMoveLvl", 1);
    SavableFloat gold("Gold");
    SavableFloat withDefault("Scale", 2.5f);
    SavableBool equipped("EquipStateSword");
    SavableLong lastUpdate("LastUpdateTimeForQuest");
    SavableDouble ratio("Ratio");
    SavableVector3 spot("Spot");
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(statLvl.Value(), 1);
    EXPECT_EQ(gold.Value(), 0.0f);
    EXPECT_EQ(withDefault.Value(), 2.5f);
    EXPECT_FALSE(equipped.Value());
    EXPECT_EQ(lastUpdate.Value(), 0);
    EXPECT_EQ(ratio.Value(), 0.0);
    EXPECT_EQ(spot.Value(), Vec3(0.0f));
    for (const char* key : {"OpennedLevelDung", "SpeedMoveLvl", "Gold", "Scale", "EquipStateSword",
                            "LastUpdateTimeForQuest", "Ratio", "Spot"})
        EXPECT_FALSE(store->HasKey(key)) << key;
}

// The int goes in as a native store integer and the others as strings. These texts are the save
// format, so changing one makes existing saves unreadable.
TEST_F(SavableTest, EachTypeWritesItsOwnEncoding) {
    SavableInt i("I");
    SavableFloat f("F");
    SavableBool b("B");
    SavableLong l("L");
    SavableDouble d("D");
    SavableVector3 v("V");
    i.SetValue(5);
    f.SetValue(12.5f);
    b.SetValue(true);
    l.SetValue(9'000'000'000LL);
    d.SetValue(0.1);
    v.SetValue({1.5f, 0.0f, -2.0f});
    EXPECT_EQ(store->GetInt("I"), 5);
    EXPECT_EQ(store->GetString("F"), "12.5");
    EXPECT_EQ(store->GetString("B"), "True");
    EXPECT_EQ(store->GetString("L"), "9000000000");
    EXPECT_EQ(store->GetString("D"), "0.1");
    EXPECT_EQ(store->GetString("V"), R"({"x":1.5,"y":0.0,"z":-2.0})");
}

// Setting 5 twice gives two events, so listeners must cope with a repeat of the same value.
// isInited turns false on a write and true again on the next read.
TEST_F(SavableTest, AWriteRaisesTheEventEveryTimeAndTheNextReadLoadsWhatWasWritten) {
    SavableInt lvl("StartPowerLvl", 1);
    std::vector<int> seen;
    auto sub = lvl.OnValueChanged.Subscribe([&](int v) { seen.push_back(v); });
    lvl.SetValue(5);
    lvl.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
    EXPECT_FALSE(lvl.isInited);
    EXPECT_EQ(lvl.Value(), 5);
    EXPECT_TRUE(lvl.isInited);

    SavableFloat gold("Gold");
    int floatEvents = 0;
    auto fsub = gold.OnValueChanged.Subscribe([&] { ++floatEvents; });
    gold.SetValue(3.25f);
    EXPECT_EQ(floatEvents, 1);
}

TEST_F(SavableTest, TheCacheIsPerValueSoTwoValuesOnOneKeyDoNotShareIt) {
    SavableInt a("CounterReward");
    SavableInt b("CounterReward");
    EXPECT_EQ(a.Value(), 0);
    b.SetValue(7);
    EXPECT_EQ(a.Value(), 0);  // a loaded before the write and keeps its cache
    SavableInt c("CounterReward");
    EXPECT_EQ(c.Value(), 7);
}

// Parsing is all or nothing: "12abc" does not give 12, and a vector with x alone gives the whole
// default instead of x = 1.
TEST_F(SavableTest, UnreadableStoredTextsReadAsTheDefault) {
    store->SetString("F", "twelve");
    store->SetString("B", "yes");
    store->SetString("L", "12abc");
    store->SetString("V", "{\"x\":1}");
    SavableFloat f("F", 4.0f);
    SavableBool b("B");
    SavableLong l("L");
    SavableVector3 v("V");
    EXPECT_EQ(f.Value(), 4.0f);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(l.Value(), 0);
    EXPECT_EQ(v.Value(), Vec3(0.0f));
}

// A locale whose decimal separator is a comma, as a German or French player's would be.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(SavableTest, DecimalTextsIgnoreTheUserLocale) {
    // The locale takes ownership of the facet and deletes it, so the bare new needs no matching
    // delete.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    SavableFloat f("F");
    f.SetValue(12.5f);
    SavableDouble d("D");
    d.SetValue(0.25);
    // A separate object on the same key starts without a cache, which forces the stored text to be
    // parsed while the comma locale is active.
    SavableFloat g("F");
    const float read = g.Value();
    // The global locale is process-wide, so it is put back before the checks and cannot leak into
    // later tests.
    std::locale::global(previous);
    EXPECT_EQ(store->GetString("F"), "12.5");
    EXPECT_EQ(store->GetString("D"), "0.25");
    EXPECT_EQ(read, 12.5f);
}

}  // namespace
}  // namespace vm
