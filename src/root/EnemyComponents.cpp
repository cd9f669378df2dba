/*
 * Registers enemy, projectile, trap and pickup types in the registry it is given, with loaders
 * that copy template parameters into a component's fields. Enemy kinds go through
 * RegisterEnemyKind, which reads the shared fields first and then what is special to the kind.
 * Types without parameters are registered by name alone. The loaders are only stored here; they
 * run later, when a component is loaded.
 */
#include "root/EnemyComponents.h"

#include "enemies/AlarmZone.h"
#include "enemies/AxeBoss.h"
#include "enemies/Bullet.h"
#include "enemies/MagEnemy.h"
#include "enemies/MeleeEnemy.h"
#include "enemies/OrcBoss.h"
#include "enemies/RangeEnemy.h"
#include "enemies/ShamanBullet.h"
#include "hazards/Chest.h"
#include "hazards/CoinsBollids.h"
#include "hazards/CollectBonus.h"
#include "hazards/Collectable.h"
#include "hazards/CollectablleEquip.h"
#include "hazards/DeathTrigger.h"
#include "hazards/Fantain.h"
#include "hazards/FontainWindow.h"
#include "hazards/Levitation.h"
#include "hazards/ObstacleButton.h"
#include "hazards/SimpleObstacle.h"
#include "hazards/Spikes.h"
#include "platform/content/ParamReader.h"
#include "platform/content/PrefabRef.h"
#include "platform/tween/Ease.h"

namespace vm {

namespace {

// The template fields every enemy kind shares.
void ReadEnemy(Enemy& e, ParamReader& p) {
    // Type, agro speed and attack distance are read as required fields; idle time and patrol speed
    // may be left out of a template.
    p.Read("enemyType", e.enemyType);
    p.Read("speedMoveAgro", e.speedMoveAgro);
    p.ReadOptional("timeIdle", e.timeIdle);
    p.ReadOptional("speedMovePatrol", e.speedMovePatrol);
    p.Read("attackDistance", e.attackDistance);
}

// A template named by id, for a component's PrefabPtr field.
void ReadTemplate(ParamReader& p, const char* key, PrefabPtr& out) {
    // The id is read into a temporary reference first, so a failed read leaves the component's
    // field as it was.
    PrefabRef ref;
    if (p.Read(key, ref)) out = ref.prefab;
}

// T has to derive from Enemy, as ReadEnemy takes it by that base. Callers name T explicitly,
// because it cannot be deduced from a lambda passed as a std::function.
template <class T>
void RegisterEnemyKind(ComponentRegistry& registry, const char* name,
                       std::function<void(T&, ParamReader&)> extra = {}) {
    // The loader keeps its own copy of extra, since it is called after this function has returned.
    registry.Register<T>(name, ParamLoader<T>([extra](T& e, ParamReader& p) {
                             ReadEnemy(e, p);
                             // MeleeEnemy passes no extra reader, and calling an empty
                             // std::function would throw.
                             if (extra) extra(e, p);
                         }));
}

// Takes the Obstacle base, so SimpleObstacle and Spikes read the field under the same key.
void ReadObstacleType(Obstacle& o, ParamReader& p) {
    p.Read("obstacleType", o.obstacleType);
}

}  // namespace

void RegisterEnemyComponents(ComponentRegistry& registry) {
    // ---- enemies
    RegisterEnemyKind<MeleeEnemy>(registry, "MeleeEnemy");
    RegisterEnemyKind<RangeEnemy>(registry, "RangeEnemy", [](RangeEnemy& e, ParamReader& p) {
        ReadTemplate(p, "bullet", e.bullet);
    });
    RegisterEnemyKind<MagEnemy>(registry, "MagEnemy", [](MagEnemy& e, ParamReader& p) {
        ReadTemplate(p, "bullet", e.bullet);
    });
    RegisterEnemyKind<OrcBoss>(registry, "OrcBoss", [](OrcBoss& e, ParamReader& p) {
        ReadTemplate(p, "axeBoss", e.axeBoss);
    });
    registry.Register<Bullet>(
        "Bullet", ParamLoader<Bullet>([](Bullet& b, ParamReader& p) { p.Read("speed", b.speed); }));
    registry.Register<ShamanBullet>(
        "ShamanBullet", ParamLoader<ShamanBullet>([](ShamanBullet& b, ParamReader& p) {
            p.Read("radius", b.radius);
            // The curve is written as text in the template and parsed here. When the field is
            // absent, moveCurve keeps the value it already had; an unknown name also leaves it
            // unchanged, but is reported under the field's key.
            std::string ease;
            if (p.ReadOptional("moveCurve", ease)) {
                if (auto parsed = ParseEase(ease))
                    b.moveCurve = *parsed;
                else
                    p.Error("moveCurve", "unknown ease \"" + ease + "\"");
            }
        }));
    registry.Register<AlarmZone>("AlarmZone");
    registry.Register<AxeBoss>("AxeBoss", ParamLoader<AxeBoss>([](AxeBoss& a, ParamReader& p) {
                                   p.Read("speedM", a.speedM);
                                   p.Read("speedR", a.speedR);
                               }));

    // ---- traps
    registry.Register<DeathTrigger>("DeathTrigger");
    registry.Register<SimpleObstacle>(
        "SimpleObstacle", ParamLoader<SimpleObstacle>([](SimpleObstacle& o, ParamReader& p) {
            ReadObstacleType(o, p);
            p.ReadOptional("isReverse", o.isReverse);
        }));
    registry.Register<Spikes>("Spikes", ParamLoader<Spikes>([](Spikes& s, ParamReader& p) {
                                  ReadObstacleType(s, p);
                                  p.Read("timeMove", s.timeMove);
                                  // The delay is optional, whereas timeMove has to be given for
                                  // every set of spikes.
                                  p.ReadOptional("timeStartDelay", s.timeStartDelay);
                              }));
    registry.Register<ObstacleButton>("ObstacleButton");

    // ---- pickups, chests, fountains
    registry.Register<Collectable>(
        "Collectable", ParamLoader<Collectable>(
                           [](Collectable& c, ParamReader& p) { p.Read("speedFly", c.speedFly); }));
    registry.Register<CollectBonus>("CollectBonus");
    registry.Register<CollectablleEquip>("CollectablleEquip");
    registry.Register<Chest>("Chest");
    registry.Register<Levitation>("Levitation",
                                  ParamLoader<Levitation>([](Levitation& l, ParamReader& p) {
                                      p.Read("valueY", l.valueY);
                                      p.Read("time", l.time);
                                  }));
    registry.Register<CoinsUI>("CoinsUI");
    registry.Register<CoinsBollids>("CoinsBollids",
                                    ParamLoader<CoinsBollids>([](CoinsBollids& c, ParamReader& p) {
                                        // Names another template by id, in the same way as the
                                        // enemies' bullets.
                                        ReadTemplate(p, "coinsUI", c.coinsUI);
                                    }));
    registry.Register<Fantain>("Fantain");
    registry.Register<FontainWindow>("FontainWindow");
}

}  // namespace vm
