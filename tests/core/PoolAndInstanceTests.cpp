/*
 * Exercises object reuse through Pool and the two single-instance policies against a real Engine
 * scene. A prefab assembled in code feeds the pool, and object counts in the scene show whether a
 * copy was made or reused. Destruction is followed by one engine frame before its effects are
 * checked.
 */
#include "core/Pool.h"
#include "core/SingleInstance.h"

#include "platform/engine/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// Counts the pool's callbacks. OnReclaim deactivates the object but OnGet does not activate it, so
// a test that finds a reused coin active proves that Get did so.
struct Coin : Component, IPoolable {
    int gets = 0, reclaims = 0;
    void OnGet() override { ++gets; }
    void OnReclaim() override {
        ++reclaims;
        gameObject().SetActive(false);
    }
};

class PoolTest : public ::testing::Test {
protected:
    // The prefab names its component by text, so Coin has to be registered under that same name
    // before a pool makes a copy.
    void SetUp() override {
        ComponentRegistry::Global().Register<Coin>("TestCoin");
        auto p = std::make_shared<Prefab>();
        p->id = "test/coin";
        p->root.name = "Coin";
        p->root.components.push_back({"TestCoin", {}});
        prefab = p;
    }
    Engine engine;
    PrefabPtr prefab;
};

TEST_F(PoolTest, GetMakesACopyWhenEmptyAndReclaimedCopiesComeBackLastInFirstOut) {
    Pool<Coin> pool(prefab, 8);
    EXPECT_TRUE(pool.cachedObjects.empty());  // nothing made in advance
    Coin* a = pool.Get();
    Coin* b = pool.Get({1, 0, 2}, IdentityQuat());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->gameObject().position(), Vec3(1, 0, 2));
    EXPECT_EQ(engine.scene().ObjectCount(), 2u);

    pool.Reclaim(a);
    pool.Reclaim(b);
    EXPECT_FALSE(a->gameObject().activeSelf());
    // a went in first and b second, so b comes out first.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->gameObject().activeSelf());
    // The first Get, which made the copy, counts as well as the reuse, so OnGet runs on new
    // objects too.
    EXPECT_EQ(a->gets, 2);
    EXPECT_EQ(engine.scene().ObjectCount(), 2u);
}

TEST_F(PoolTest, ReclaimOfAMissingObjectLeavesThePoolUnchanged) {
    Pool<Coin> pool(prefab);
    pool.Reclaim(nullptr);
    EXPECT_TRUE(pool.cachedObjects.empty());
}

TEST_F(PoolTest, AnIdleCopyDestroyedWithItsParentIsSkipped) {
    Pool<Coin> pool(prefab);
    GameObject* room = engine.scene().CreateObject("Room");
    Coin* a = pool.Get(room);
    pool.Reclaim(a);
    // Destroying the parent takes the idle coin with it while the pool still lists it. The next
    // Get must drop that dead entry and make a new coin, so a must not be dereferenced from here
    // on.
    engine.scene().Destroy(room);
    engine.Frame(0.0);
    Coin* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(pool.cachedObjects.empty());
}

// Registration happens in Awake, which AddComponent has already run by the time it returns, so the
// tests read Instance() without a frame in between.
struct FirstManager : Component, KeepFirstInstance<FirstManager> {
    void Awake() override { RegisterInstance(this); }
};
struct LastManager : Component, KeepLastInstance<LastManager> {
    void Awake() override { RegisterInstance(this); }
};

TEST(SingleInstance, KeepFirstIgnoresLaterInstancesAndKeepLastTakesThem) {
    Engine engine;
    auto& f1 = engine.scene().CreateObject()->AddComponent<FirstManager>();
    auto& f2 = engine.scene().CreateObject()->AddComponent<FirstManager>();
    auto& l1 = engine.scene().CreateObject()->AddComponent<LastManager>();
    auto& l2 = engine.scene().CreateObject()->AddComponent<LastManager>();
    EXPECT_EQ(FirstManager::Instance(), &f1);
    EXPECT_EQ(LastManager::Instance(), &l2);
    (void)f2;
    (void)l1;
}

TEST(SingleInstance, ADestroyedInstanceReadsAsMissing) {
    Engine engine;
    auto* o = engine.scene().CreateObject();
    o->AddComponent<FirstManager>();
    engine.scene().Destroy(o);
    engine.Frame(0.0);
    EXPECT_EQ(FirstManager::Instance(), nullptr);
    // Keeping the first instance applies to live ones: once the old one is destroyed, a newcomer
    // takes the place.
    auto& next = engine.scene().CreateObject()->AddComponent<FirstManager>();
    EXPECT_EQ(FirstManager::Instance(), &next);
}

}  // namespace
}  // namespace vm
