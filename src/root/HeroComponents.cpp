/*
 * Ties the hero's component classes to the names that templates use for them. Types with tunable
 * numbers also pass a reader, which copies fields from the template's JSON into the component
 * through ReadFloat. The boot runs this before it loads the templates, which need the names to be
 * known.
 */
#include "root/HeroComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "player/AnimationPlayerController.h"
#include "player/CameraController.h"
#include "player/Cursor.h"
#include "player/DangerHP.h"
#include "player/FloatTextManager.h"
#include "player/HeroModelManager.h"
#include "player/HeroPreview.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "player/Spear.h"
#include "player/UIPanel.h"
#include "progression/BonusManager.h"
#include "progression/BonusPanel.h"
#include "progression/SkillPanel.h"

namespace vm {

namespace {
// Reads an optional number. A missing key keeps the value already in out, so the component's own
// default stands; T follows the field's type.
template <class T>
void ReadFloat(const nlohmann::json& j, const char* key, T& out, LoadContext& ctx) {
    if (!j.contains(key)) return;
    // A key that is present must hold a JSON number: 3 and 3.5 pass, while "3" in quotes or null
    // is reported under its key and leaves out unchanged.
    if (!j[key].is_number()) {
        ctx.Error(key, "expected a number");
        return;
    }
    out = j[key].get<T>();
}
}  // namespace

void RegisterHeroComponents(ComponentRegistry& registry) {
    // The string is what templates refer to, so changing it breaks those that use it, while
    // renaming the class does not.
    registry.Register<Player>("Player");
    registry.Register<AnimationPlayerController>("AnimationPlayerController");
    registry.Register<Spear>("Spear", [](Spear& s, const nlohmann::json& j, LoadContext& ctx) {
        ReadFloat(j, "speed", s.speed, ctx);
    });
    registry.Register<PlayerMoveController>(
        "PlayerMoveController", [](PlayerMoveController& m, const nlohmann::json& j,
                                   LoadContext& ctx) { ReadFloat(j, "speedR", m.speedR, ctx); });
    registry.Register<CameraController>("CameraController");
    registry.Register<Cursor>("Cursor", [](Cursor& c, const nlohmann::json& j, LoadContext& ctx) {
        ReadFloat(j, "verticalOffset", c.verticalOffset, ctx);
        ReadFloat(j, "horizontalOffset", c.horizontalOffset, ctx);
    });
    registry.Register<HeroModelManager>("HeroModelManager");
    registry.Register<HeroPreview>("HeroPreview");
    registry.Register<UIPanel>("UIPanel");
    registry.Register<DangerHP>("DangerHP");
    registry.Register<FloatTextManager>("FloatTextManager");
    registry.Register<BonusManager>("BonusManager");
    registry.Register<BonusPanel>("BonusPanel");
    registry.Register<BonusUIItem>("BonusUIItem");
    registry.Register<SkillPanel>("SkillPanel");
    registry.Register<SkillUIItem>("SkillUIItem");
}

}  // namespace vm
