#pragma once
// The few calls enemies and pickups make into presentation pieces of other subsystems,
// gathered so each has one place: floating texts, the bonus check and the in-run counters.

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "player/FloatTextManager.h"
#include "progression/BonusType.h"

#include <string>

namespace vm {

// Spawns a floating text from the template of `kind`, whose lifetime becomes `lifetime`
// seconds (a property of the shared template). Nothing without a FloatTextManager.
void ShowFloatText(NumberType kind, float lifetime, const Vec3& worldPosition, std::string text);
// Whether a timed bonus of that kind is running (false without a bonus manager).
bool IsBonusActive(BonusType bonusType);
// The display name of a bonus kind, from the bonus configuration.
std::string BonusName(BonusType bonusType);
// The in-run panel's enemy and chest counters, one step each.
void CountKillOnPanel();
void CountChestOnPanel();
// The parent of projectiles and loose effects: the run's root, so that they end with the
// dungeon.
GameObject* ProjectileRoot();

}  // namespace vm
