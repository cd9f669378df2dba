#pragma once
// The game's sounds, one source each.

#include <cstdint>

namespace vm {

enum class AudioType : int32_t {
    BgMusic = 0,
    Button = 1,
    Coin = 2,
    DeathEnemy = 3,
    DeathPlayer = 4,
    EnemyAgr = 5,
    DoorOpen = 6,
    EnemyHit = 7,
    GalHit = 8,
    Lose = 9,
    Chest = 10,
    ChangeRoom = 11,
    ShopBuy = 12,
    TrapHammer = 13,
    TrapOneSaw = 14,
    TrapRotatingSaws = 15,
    TrapSpikes = 16,
    Victory = 17,
    ShamanBullet = 18,
    BossAttack_1 = 19,
    BossAttack_2 = 20,
    Splash = 21,
    Earthquake = 22,
    Berserk = 23,
};

}  // namespace vm
