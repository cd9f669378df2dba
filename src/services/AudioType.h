#pragma once
// The game's sound kinds. The names are also the names of the sounds in content/audio.

#include "platform/content/EnumNames.h"

#include <cstdint>

namespace vm {

enum class AudioType : std::int32_t {
    BgMusic = 0,  // started by its own source (looping music), never asked for by game code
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
VM_ENUM_NAMES(AudioType, BgMusic, Button, Coin, DeathEnemy, DeathPlayer, EnemyAgr, DoorOpen,
              EnemyHit, GalHit, Lose, Chest, ChangeRoom, ShopBuy, TrapHammer, TrapOneSaw,
              TrapRotatingSaws, TrapSpikes, Victory, ShamanBullet, BossAttack_1, BossAttack_2,
              Splash, Earthquake, Berserk);

}  // namespace vm
