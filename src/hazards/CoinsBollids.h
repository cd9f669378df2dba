#pragma once
// CoinsBollids: a small pooled burst of interface coins (the results window). At its first
// activation it makes its pool of CoinsUI from the template; SpawnCoins scatters `countCoins`
// of them from `pos` by up to 3 units over 0.5 s.

#include "core/Pool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace vm {

class CoinsUI : public Component, public IPoolable {
  public:
    // Moves the coin to `pos` (world) over 0.5 s.
    void StartMove(const Vec3& pos);
    void OnGet() override {}
    void OnReclaim() override {}
};

class CoinsBollids : public Component {
  public:
    Pool<CoinsUI> pool;
    PrefabPtr coinsUI;           // the CoinsUI template
    Ref<GameObject> testTarget;  // where Test bursts (the results window's menu button)

    void Start() override;
    void SpawnCoins(GameObject* parent, const Vec3& pos, int countCoins);
    // Bursts 20 coins at testTarget.
    void Test();
};

}  // namespace vm
