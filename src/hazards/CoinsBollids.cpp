/*
 * Scatters pooled interface coins around a point, for a burst effect.
 */
#include "hazards/CoinsBollids.h"

#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace vm {

namespace {
constexpr float kMoveTime = 0.5f;
constexpr float kSpread = 3.0f;
constexpr int kTestCoins = 20;
}  // namespace

void CoinsUI::StartMove(const Vec3& pos) {
    Tween::Move(&gameObject(), pos, kMoveTime);
}

void CoinsBollids::Start() {
    // SpawnCoins draws on this pool, so Start has to run before the first burst.
    pool = Pool<CoinsUI>(coinsUI);
}

void CoinsBollids::SpawnCoins(GameObject* parent, const Vec3& pos, int countCoins) {
    for (int i = 0; i < countCoins; ++i) {
        CoinsUI* coin = pool.Get(pos, IdentityQuat(), parent);
        // If the pool yields no coin, the rest of the burst is dropped.
        if (!coin) return;
        const Vec2 c = Random::InsideUnitCircle();
        // The spread is in x and y; depth stays that of pos.
        coin->StartMove(pos + Vec3(kSpread * c.x, kSpread * c.y, 0.0f));
    }
}

void CoinsBollids::Test() {
    GameObject* target = testTarget.Get();
    if (target) SpawnCoins(target->parent(), target->position(), kTestCoins);
}

}  // namespace vm
