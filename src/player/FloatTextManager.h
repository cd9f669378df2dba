#pragma once
// FloatTextManager: hands out the templates of the floating texts (damage numbers, pickup
// amounts, bonus names). The templates are the FloatingTextTemplate components of the children
// of the first child of this object's first child, in child order: DamagePlayer, DamageEnemy,
// Other. Their holder is deactivated at creation. The last one created is Instance().
//
//   auto& t = FloatTextManager::Instance()->GetCurrent(NumberType::Other);
//   t.lifetime = 1.0f;
//   FloatTextManager::Spawn(t, position, "<size=3>-5</size>");

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vm {

class CanvasGroup;
class FloatingTextTemplate;

enum class NumberType : int32_t { DamagePlayer = 0, DamageEnemy = 1, Other = 2 };

class FloatTextManager : public Component, public KeepLastInstance<FloatTextManager> {
  public:
    std::vector<Ref<FloatingTextTemplate>> prefabs;
    int currentIndex = 0;
    Ref<FloatingTextTemplate> current;  // the settings of template currentIndex
    Ref<CanvasGroup> fade;              // optional, at "GUI/Fade"

    void Awake() override;
    void Start() override;

    // DamagePlayer -> template 0, DamageEnemy -> 1, anything else -> 2. Null when missing.
    FloatingTextTemplate* GetCurrent(NumberType numberType) const;

    // Spawns a copy of `numberType`'s template living `lifetime` seconds (a negative lifetime
    // keeps the template's last value) at `position` with `richText`. Does nothing without a
    // manager, a template or a floating-text system.
    static void Spawn(NumberType numberType, float lifetime, const Vec3& position,
                      std::string richText);
    // A text of the kind Other over the hero: at its position + (r, 2, 0), r one of -1, 0, 1.
    // Nothing without a hero.
    static void SpawnOverHero(std::string richText, float lifetime);
};

}  // namespace vm
