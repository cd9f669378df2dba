#pragma once
// CollectBonus: a timed-bonus pickup placed by the dungeon manager. It spins at 70 deg/s;
// once the hero's chest point (position + (0, 1, 0)) comes within 2 it follows it
// (lerp by frame time x 20) and, within 0.2, hands the bonus to the bonus manager, shows the
// bonus's name (not for Gold, whose payout shows its own number) and hides itself.

#include "platform/content/SerializedDictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "progression/BonusType.h"

#include <string>

namespace vm {

// BonusType -> the child model shown for that bonus.
using ModelBonus = SerializedDictionary<BonusType, Ref<GameObject>>;

// The homing shared by the bonus and equipment pickups.
struct FollowPickup {
    static constexpr float kSpinSpeed = 70.0f;  // degrees per second
    static constexpr float kFollowDistance = 2.0f;
    static constexpr float kFollowRate = 20.0f;
    static constexpr float kCollectDistance = 0.2f;
    // Spins and homes `object`; returns true in the frame it reaches the hero.
    static bool Step(GameObject& object, bool& isFollow);
    // "<size=5><color=white>NAME</color></size>"
    static std::string NameText(const std::string& name);
    // Shows `text` over the hero as a floating text of kind Other for 1 s.
    static void ShowText(const std::string& text);
};

class CollectBonus : public Component {
  public:
    BonusType bonusType = BonusType::Gold;
    ModelBonus modelBonus;
    bool isFollow = false;

    // Stores the kind and shows only its model.
    void Init(BonusType bonusType);
    void Awake() override;
    void Update() override;

  private:
    void Collect();
};

}  // namespace vm
