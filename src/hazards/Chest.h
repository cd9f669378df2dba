#pragma once
// Chest: opens once when the hero (layer 3) touches it. Its opening animation ("Open") calls,
// at its key frames, PlaySound, SpawnReward (10 coins below 40 gold, else 20, plus a scroll,
// all into the room's coins) and Close (the room pays the coins out, then OnClose completes
// the room). The chest is a child of its room.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace vm {

class Animator;
class RoomDung;

class Chest : public Component {
  public:
    static constexpr float kCoinInterval = 0.05f;   // seconds between coins (game time)
    static constexpr float kManyCoinsFrom = 40.0f;  // gold from which a chest pays 20 coins

    Ref<Animator> animator;  // its own Animator unless set
    Event<> OnClose;
    float valueReward = 0.0f;  // the gold of the opening
    bool isCollect = false;    // opened
    Ref<RoomDung> roomDung;

    void Open();
    // Animation-event hooks of "Open".
    void PlaySound();
    void SpawnReward();
    void Close();

    // How many coins a chest worth `total` pays.
    static int CoinCount(float total) { return total < kManyCoinsFrom ? 10 : 20; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vm
