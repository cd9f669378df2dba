#pragma once
// TutorialMoments: the moments of play that the tutorial follows, told by the rooms, traps,
// chests, the hero and the stats, which sit below the tutorial. The tutorial's Tutor and
// TutorControl implement it; the root wires Seam<TutorialMoments> to them.

namespace vm {

class Fantain;

class TutorialMoments {
  public:
    virtual ~TutorialMoments() = default;

    // A numbered step of the guided journey was reached (reported once per step).
    virtual void SendStepTutor(int value) = 0;
    // The hero entered level 9's trap room.
    virtual void OnPart_4() = 0;
    // The hero (or anything) entered level 2's third room.
    virtual void OnPartSkill() = 0;
    // Level 14: fly the camera to the gold key.
    virtual void ShowRoomKey() = 0;
    // A room with a fountain was completed while the hero was below half health.
    virtual void OnPart_Fontain(Fantain* fontain) = 0;
    // Level 9's trap button was pressed.
    virtual void HideArrowTrap() = 0;
    // Level 1's start, level 7's start (the chest lesson), level 14's start (the key lesson).
    virtual void OnPart_1() = 0;
    virtual void OnPart_3() = 0;
    virtual void OnPartTutorWithKey() = 0;
    // The first level's finger and arrows (TutorControl): hide the finger; hide the arrows.
    virtual void HideTutor() = 0;
    virtual void OffArrow() = 0;
};

}  // namespace vm
