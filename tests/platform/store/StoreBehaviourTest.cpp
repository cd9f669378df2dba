// The behaviour every store shares, run over the memory store and the SQLite store alike.
// For SQLite each check also goes through Save and a reopen of the file.

#include "TempDir.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace vm {
namespace {

using namespace std::string_literals;

// Ignores the path, so a second Open would give an empty store; with kPersists false,
// SaveAndReopen keeps using the same object instead.
struct MemoryKind {
    static std::unique_ptr<IKeyValueStore> Open(const std::filesystem::path&) {
        return std::make_unique<MemoryStore>();
    }
    static constexpr bool kPersists = false;
};

struct SqliteKind {
    static std::unique_ptr<IKeyValueStore> Open(const std::filesystem::path& path) {
        return SqliteStore::Open(path);
    }
    static constexpr bool kPersists = true;
};

// Each typed test runs once per Kind. A Kind supplies Open, which makes the store, and kPersists,
// which says whether the data can be read back by a second Open on the same path.
template <class Kind>
class StoreBehaviour : public ::testing::Test {
  protected:
    StoreBehaviour() : store(Kind::Open(dir / "save.db")) {}

    // Saves and, for a file store, closes and reopens it, so reads come from the file.
    IKeyValueStore& SaveAndReopen() {
        EXPECT_TRUE(store->Save());
        if (Kind::kPersists) {
            // Closes the old store before the file is opened again. With the assignment alone,
            // Open would run first and two stores would hold the same file for a moment.
            store.reset();
            store = Kind::Open(dir / "save.db");
        }
        // For a file store this is a new object, so references taken to the store before the call
        // now dangle; callers must read through the one returned here.
        return *store;
    }

    // Declared before store on purpose: members are destroyed in reverse order, so the database is
    // closed before its folder is deleted.
    test::TempDir dir;
    std::unique_ptr<IKeyValueStore> store;
};

using StoreKinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(StoreBehaviour, StoreKinds);

TYPED_TEST(StoreBehaviour, MissingKeysReadAsTheGivenDefault) {
    // The this-> is required because the fixture is a base class that depends on the type
    // parameter.
    IKeyValueStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("Gold"));
    EXPECT_EQ(s.GetInt("Gold"), 0);
    EXPECT_EQ(s.GetInt("Gold", 7), 7);
    EXPECT_EQ(s.GetFloat("Gold"), 0.0f);
    EXPECT_EQ(s.GetFloat("Gold", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("Gold"), "");
    EXPECT_EQ(s.GetString("Gold", "none"), "none");
}

TYPED_TEST(StoreBehaviour, IntsRoundTripExactly) {
    const std::int32_t values[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t v : values) this->store->SetInt("i" + std::to_string(v), v);
    IKeyValueStore& s = this->SaveAndReopen();
    // The default 42 is not among the values, so a lost key cannot pass for a stored one; with the
    // usual default of 0, a lost "i0" would go unnoticed.
    for (std::int32_t v : values) EXPECT_EQ(s.GetInt("i" + std::to_string(v), 42), v) << v;
}

TYPED_TEST(StoreBehaviour, FloatsRoundTripBitForBit) {
    const float values[] = {0.0f,
                            -0.0f,
                            0.17549999f,
                            -1e-45f,  // smallest denormal
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc01234u)};  // NaN with a payload
    for (std::size_t i = 0; i < std::size(values); ++i) {
        this->store->SetFloat("f" + std::to_string(i), values[i]);
    }
    IKeyValueStore& s = this->SaveAndReopen();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Compares bits because == would accept 0.0 for -0.0 and would reject a NaN even when it
        // came back intact. The default 9.0 is not in the list, so a missing key fails as well.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("f" + std::to_string(i), 9.0f)),
                  std::bit_cast<std::uint32_t>(values[i]))
            << i;
    }
}

TYPED_TEST(StoreBehaviour, AnyKeyAndStringRoundTripsExactly) {
    // The s suffix builds a std::string with its full length; a plain literal would be cut at the
    // first NUL on conversion, and that row would no longer test embedded NULs.
    const std::pair<std::string, std::string> entries[] = {
        {"", "empty key"},
        {"Quests", R"([{"type":1,"progress":0.0}])"},
        {"Langue", "Français œuvre — 日本語 🙂"},
        {"'; DROP TABLE kv; --", "\"quoted\" 'and' ?1 :name"},
        {"nul\0inside"s, "value\0with\0nuls"s},
        {"empty value", ""},
        {"long", std::string(100000, 'x')},
        {"\xff\xfe not utf-8", "\xc3\x28"},
    };
    for (const auto& [key, value] : entries) this->store->SetString(key, value);
    IKeyValueStore& s = this->SaveAndReopen();
    for (const auto& [key, value] : entries) {
        // Needed besides the value check for the "empty value" row, since it shows that an empty
        // string is stored as a present key.
        EXPECT_TRUE(s.HasKey(key)) << key;
        EXPECT_EQ(s.GetString(key, "missing"), value) << key;
    }
    EXPECT_FALSE(s.HasKey("nul")) << "a key must not be cut at a NUL";
}

TYPED_TEST(StoreBehaviour, AKeyHoldsOneKindAndReadsOfAnotherKindGiveTheDefault) {
    IKeyValueStore& s = *this->store;
    // No conversion between kinds is allowed: the int 12 read as a string gives "def", not "12",
    // and read as a float gives 2.5, not 12.0.
    s.SetInt("k", 12);
    EXPECT_EQ(s.GetString("k", "def"), "def");
    EXPECT_EQ(s.GetFloat("k", 2.5f), 2.5f);

    // The text looks like a number on purpose, so that a store which parses strings on an int read
    // would return 12 and fail.
    s.SetString("k", "12");
    EXPECT_EQ(s.GetInt("k", -1), -1) << "setting a string replaces the int";

    s.SetFloat("k", 0.5f);
    // Checks the kind after a reopen too: the file has to keep only the last of the three kinds
    // written under this key.
    IKeyValueStore& reopened = this->SaveAndReopen();
    EXPECT_EQ(reopened.GetFloat("k"), 0.5f);
    EXPECT_EQ(reopened.GetString("k", "def"), "def");
    EXPECT_EQ(reopened.GetInt("k", -1), -1);
}

TYPED_TEST(StoreBehaviour, DeleteKeyRemovesOnlyThatKey) {
    IKeyValueStore& s = *this->store;
    s.SetInt("Gold", 5);
    s.SetInt("Gem", 6);
    // Puts both keys in the file first, so the later save has to remove a stored row and not
    // merely skip one that was never written.
    ASSERT_TRUE(s.Save());
    s.DeleteKey("Gold");
    // Deleting a key that was never set has to be harmless, and the save that follows must still
    // succeed.
    s.DeleteKey("NeverSet");
    IKeyValueStore& reopened = this->SaveAndReopen();
    EXPECT_FALSE(reopened.HasKey("Gold"));
    EXPECT_EQ(reopened.GetInt("Gem"), 6);
}

TYPED_TEST(StoreBehaviour, DeleteAllEmptiesTheStoreAndIgnoresLaterWrites) {
    IKeyValueStore& s = *this->store;
    s.SetInt("Gold", 5);
    s.SetString("Quests", "[]");
    ASSERT_TRUE(s.Save());

    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("Gold"));
    // After DeleteAll the same object drops writes of all three kinds, so "Gold" stays absent
    // instead of becoming 9. Code that wipes a store cannot go on to fill it through the same
    // object.
    s.SetInt("Gold", 9);
    s.SetFloat("Volume", 1.0f);
    s.SetString("Quests", "[1]");
    EXPECT_FALSE(s.HasKey("Gold"));
    EXPECT_FALSE(s.HasKey("Volume"));
    EXPECT_FALSE(s.HasKey("Quests"));
    // Dropped writes are not an error: Save still reports success.
    EXPECT_TRUE(s.Save());
}

TYPED_TEST(StoreBehaviour, SaveWithNothingChangedSucceeds) {
    EXPECT_TRUE(this->store->Save());
}

}  // namespace
}  // namespace vm
