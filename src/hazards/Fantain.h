#pragma once
// Fantain: a healing fountain. The room switches it on when it is completed with the hero
// below half health. While the hero stands in its trigger a world-space heal button shows
// over it; a tap on the button (a camera ray against layer 12) opens the FontainWindow. A
// heal empties the fountain for good and starts the hero's fountain regeneration.
//
// Persisted: "First_Fontain" (1 after the tutorial's fly-over; set to 2 here once the
// button hint has been shown).

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class Animator;
class Canvas;

class Fantain : public Component {
  public:
    static constexpr int kHealButtonLayer = 12;
    static constexpr const char* kFirstFontainKey = "First_Fontain";

    Ref<GameObject> btnHeal;  // the heal button (its collider on layer 12)
    Ref<GameObject> finger;   // the pointing-hand hint
    Ref<Canvas> canvas;       // enabled only while the view shows
    Ref<Animator> animator;   // state "Heal"
    Ref<GameObject> water;
    bool isEmpty = false;
    bool isShow = false;
    TweenHandle scaleShow, scaleBtn, tutor_1, tutor_2;

    // The heal was granted: empties the fountain and heals the hero.
    void HealPlayer();
    void ShowView();
    void HideView();
    // A tap at the pointer: opens the window when it meets the heal button.
    void CheckTap();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void ShowHint();
};

}  // namespace vm
