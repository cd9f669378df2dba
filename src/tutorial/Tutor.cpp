#include "tutorial/Tutor.h"

#include "tutorial/TutorControl.h"

namespace vm {

void Tutor::SendStepTutor(int /*value*/) {
    // TODO(Tutor): if the key "Steptutor" + value exists do nothing; else store it as 1, save,
    // log "Steptutor{value} Complete" and send "Tutor_Steps" with "Step_Tutor" = value.
}

void Tutor::OnPart_4() {
    // TODO(Tutor): once ("TrapTutorPart"), on level 9: show arrowTrap, cameraTrap for 2 s.
}

void Tutor::OnPartSkill() {
    // TODO(Tutor): once ("SkillTutor"): freeze the fight and start the skill lesson.
}

void Tutor::ShowRoomKey() {
    // TODO(Tutor): on level 14 only: cameraKey for 2 s with movement off.
}

void Tutor::OnPart_Fontain(Fantain* /*fontain*/) {
    // TODO(Tutor): once ("First_Fontain"): point the fountain camera at it for 1.5 s.
}

void Tutor::HideArrowTrap() {
    // TODO(Tutor): hide arrowTrap, the tutorial's arrow pointing at the trap room's button.
}

void Tutor::OnPart_1() {
    // TODO(Tutor): level 1's guided start; switches the hero's movement on when it is done.
}

void Tutor::OnPart_3() {
    // TODO(Tutor): level 7's chest lesson; switches the hero's movement on when it is done.
}

void Tutor::OnPartTutorWithKey() {
    // TODO(Tutor): level 14's key lesson; switches the hero's movement on when it is done.
}

void Tutor::HideTutor() {
    if (TutorControl* control = TutorControl::Instance()) control->HideTutor();
}

void Tutor::OffArrow() {
    if (TutorControl* control = TutorControl::Instance()) control->OffArrow();
}

}  // namespace vm
