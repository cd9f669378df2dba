#pragma once
// EnemyData: the enemy asset (content/config/enemyData.json), held by the game data center as
// `enemyData`. One EnemyItem per kind, all five: multipliers of the level's base hit points
// and attack (Balance::GetEnemyHp / GetEnemyAttack), and the kind's template.

#include "enemies/EnemyType.h"
#include "platform/content/ContentFile.h"
#include "platform/content/SerializedDictionary.h"
#include "platform/engine/Prefab.h"

#include <memory>
#include <string>
#include <string_view>

namespace vm {

struct EnemyItem {
    float multyHP = 1.0f;      // x the level's base hit points, > 0
    float multyAttack = 1.0f;  // x the level's base attack, > 0
    std::string modelEnemy;    // id of the kind's template (its root holds an Enemy)
};

using EnemyDic = SerializedDictionary<EnemyType, EnemyItem>;

class EnemyData {
  public:
    // The entry of that kind; the asset holds all five (a missing kind is a bug).
    const EnemyItem& GetItem(EnemyType type) const;
    // The kind's template from the loaded templates; null (and an error logged) when no
    // template has its id.
    PrefabPtr GetModel(EnemyType type) const;

    EnemyDic enemies;
};

// Reads the enemy asset: every kind present once, multipliers above 0; errors name the file
// and the field. Templates are named by id and looked up when a spawner needs them.
[[nodiscard]] Result<std::shared_ptr<EnemyData>> LoadEnemyData(
    std::string_view path = "config/enemyData.json",
    const ContentRoot& root = ContentRoot::Global());

template <>
struct ContentObject<EnemyItem> {
    static void Read(ContentReader& r, EnemyItem& item);
};
template <>
struct ContentObject<EnemyData> {
    static void Read(ContentReader& r, EnemyData& data);
};

}  // namespace vm
