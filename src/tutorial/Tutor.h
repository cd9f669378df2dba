#pragma once
// Tutor: the one-time guided moments (only the step report is declared yet).

#include "core/SingleInstance.h"
#include "core/TutorialMoments.h"
#include "platform/engine/Component.h"

namespace vm {

class Fantain;

class Tutor : public Component, public KeepLastInstance<Tutor>, public TutorialMoments {
  public:
    void Awake() override { RegisterInstance(this); }

    void SendStepTutor(int value) override;
    // The hero entered level 9's trap room.
    void OnPart_4() override;
    // The hero (or anything) entered level 2's third room.
    void OnPartSkill() override;
    // Level 14: fly the camera to the gold key.
    void ShowRoomKey() override;
    // A room with a fountain was completed while the hero was below half health.
    void OnPart_Fontain(Fantain* fontain) override;
    // Level 9's trap button was pressed: the trap arrow (arrowTrap) is hidden.
    void HideArrowTrap() override;
    // Level 1's start: the first guided moment (movement is switched on by the tutorial).
    void OnPart_1() override;
    // Level 7's start: the chest lesson.
    void OnPart_3() override;
    // Level 14's start: the key lesson.
    void OnPartTutorWithKey() override;
    // The first level's finger and arrows belong to TutorControl.
    void HideTutor() override;
    void OffArrow() override;
};

}  // namespace vm
