#pragma once
// The active bonuses the bonus manager keeps. A plain Bonus stands for the spear (it never ends
// by time); the timed kinds count their duration down on the frame's game time and end
// themselves. Proccess returns whether the entry has run out and must be removed.

#include "progression/BonusType.h"

namespace vm {

class Bonus {
  public:
    explicit Bonus(BonusType type) : bonusType(type) {}
    virtual ~Bonus() = default;

    BonusType bonusType;

    // Advances by `deltaTime` seconds; true when the entry ended and must leave the list.
    virtual bool Proccess(float /*deltaTime*/) { return false; }
    // Undoes the bonus's effect.
    virtual void OffBonus() {}
};

// A bonus that lasts a configured time.
class TimedBonus : public Bonus {
  public:
    TimedBonus(BonusType type, float duration) : Bonus(type), durationTime(duration) {}
    float durationTime;  // seconds left

    bool Proccess(float deltaTime) override;

  protected:
    // Whether running out calls OffBonus (ChanceBonus does not).
    virtual bool OffOnEnd() const { return true; }
};

// Flash: movement speed raised while any Flash entry runs.
class SpeedBonus : public TimedBonus {
  public:
    explicit SpeedBonus(float duration) : TimedBonus(BonusType::Flash, duration) {}
    void OffBonus() override;
};

// Power: attack raised by `value`, the model enlarged.
class PowerBonus : public TimedBonus {
  public:
    PowerBonus(float duration, int addedAttack)
        : TimedBonus(BonusType::Power, duration), value(addedAttack) {}
    int value;  // the attack it added
    void OffBonus() override;
};

// Midas: only its entry and slot exist.
class MidasBonus : public TimedBonus {
  public:
    explicit MidasBonus(float duration) : TimedBonus(BonusType::Midas, duration) {}
};

// ChanceBonus: +75 points of critical chance; ends without OffBonus.
class ChanceBonus : public TimedBonus {
  public:
    explicit ChanceBonus(float duration) : TimedBonus(BonusType::ChanceBonus, duration) {}

  protected:
    bool OffOnEnd() const override { return false; }
};

}  // namespace vm
