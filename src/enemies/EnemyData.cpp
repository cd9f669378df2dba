/*
 * Reads the enemy asset and answers lookups by kind. Loading reports a bad multiplier or an absent
 * kind, and GetItem relies on that: it asserts where GetModel logs and returns null.
 */
#include "enemies/EnemyData.h"

#include "core/ConfigLoading.h"
#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"

namespace vm {

const EnemyItem& EnemyData::GetItem(EnemyType type) const {
    const EnemyItem* item = enemies.Find(type);
    VM_ASSERT(item);
    return *item;
}

// Two lookups can fail here, the kind's entry and then the template with its id; both give null,
// so callers must test the result.
PrefabPtr EnemyData::GetModel(EnemyType type) const {
    const EnemyItem* item = enemies.Find(type);
    VM_CHECK_RETURN(item, nullptr, "EnemyData: no entry for {}", EnumName(type));
    PrefabPtr prefab = PrefabLibrary::Global().Find(item->modelEnemy);
    VM_CHECK_RETURN(prefab, nullptr, "EnemyData: no template has the id \"{}\" ({})",
                    item->modelEnemy, EnumName(type));
    return prefab;
}

void ContentObject<EnemyItem>::Read(ContentReader& r, EnemyItem& item) {
    // Above this an enemy's hit points or attack would pass a float's whole numbers.
    constexpr float kMaxMultiplier = 1000.0f;
    // The range lets 0 through, so a second test refuses it once the range check has passed.
    if (r.ReadInRange("multyHP", item.multyHP, 0.0f, kMaxMultiplier) && !(item.multyHP > 0.0f))
        r.Error("multyHP", "must be above 0");
    if (r.ReadInRange("multyAttack", item.multyAttack, 0.0f, kMaxMultiplier) &&
        !(item.multyAttack > 0.0f))
        r.Error("multyAttack", "must be above 0");
    r.Read("modelEnemy", item.modelEnemy);
}

void ContentObject<EnemyData>::Read(ContentReader& r, EnemyData& data) {
    // A failed read stops here; otherwise the loop below could also report kinds as missing.
    if (!r.Read("enemies", data.enemies)) return;
    for (EnemyType type : kEnemyTypes)
        if (!data.enemies.contains(type))
            r.Error("enemies", "missing an entry for " + std::string(EnumName(type)));
}

Result<std::shared_ptr<EnemyData>> LoadEnemyData(std::string_view path, const ContentRoot& root) {
    return LoadSharedContent<EnemyData>(path, root);
}

}  // namespace vm
