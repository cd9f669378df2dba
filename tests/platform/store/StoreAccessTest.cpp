// The process-wide access point, and the test hooks of the memory store.

#include "platform/store/MemoryStore.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

TEST(StoreAccess, AnswersWithAMemoryStoreUntilOneIsInstalled) {
    IKeyValueStore& builtIn = Store::Get();
    // The write goes through one reference and the check through a second Get call, so it passes
    // only if both reach the same store.
    builtIn.SetInt("Gold", 3);
    EXPECT_EQ(Store::Get().GetInt("Gold"), 3);
    // That store outlives the test, so a key left behind would leak into later tests in the
    // process.
    builtIn.DeleteKey("Gold");
}

TEST(StoreAccess, InstallSwapsTheStoreAndHandsBackThePreviousOne) {
    auto mine = std::make_unique<MemoryStore>();
    MemoryStore* raw = mine.get();
    EXPECT_EQ(Store::Install(std::move(mine)), nullptr);
    EXPECT_EQ(&Store::Get(), raw);

    // Ownership of the first store comes back in back, which keeps raw valid for the comparisons
    // below.
    auto back = Store::Install(nullptr);
    EXPECT_EQ(back.get(), raw);
    EXPECT_NE(&Store::Get(), raw);
}

TEST(MemoryStoreHooks, CountsSavesAndFailsAsManyAsAsked) {
    MemoryStore store;
    store.FailNextSaves(2);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.Save());
    // Failed saves count too: two refused and one accepted make 3.
    EXPECT_EQ(store.SaveCalls(), 3);
}

}  // namespace
}  // namespace vm
