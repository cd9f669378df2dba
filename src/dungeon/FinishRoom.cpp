#include "dungeon/FinishRoom.h"

#include "dungeon/DungeonLinks.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RunScope.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"
#include "services/VibrationManager.h"
#include "tutorial/Tutor.h"
#include "tutorial/TutorControl.h"
#include "ui/WindowManager.h"

namespace vm {

void FinishRoom::OnTriggerEnter(Collider& other) {
    // Once: the trigger can report the hero again while the results are on their way.
    if (isCompleteDung || isFinishing || !DungeonLinks::IsHero(other)) return;
    Finish();
}

void FinishRoom::Finish() {
    isFinishing = true;
    ManagerDung* manager = ManagerDung::Instance();
    const int lvl = manager ? manager->GetCurrentLvl() : 0;
    const bool first = manager && lvl == manager->GetMaxOpenedLvl();
    Analytics::Instance().LogEvent(first ? "Level_Complete" : "Level_Replay_Complete",
                                   {{"Level", lvl}});
    if (DungeonLinks::finishDung)
        DungeonLinks::finishDung();
    else if (manager)
        manager->CompleteLvl();  // no hero wired: score the level all the same
    // Bound to the finish room: leaving the run before it fires cancels the results.
    resultsCall_ = Tween::DelayedCall(1.0f, [this, lvl] {
                       if (lvl == 1) {
                           if (TutorControl* control = TutorControl::Instance())
                               control->OffArrow();
                           if (Tutor* tutor = Tutor::Instance()) tutor->SendStepTutor(1);
                       }
                       if (lvl == 9)
                           if (Tutor* tutor = Tutor::Instance()) tutor->SendStepTutor(6);
                       if (VibrationManager* v = VibrationManager::Instance()) v->MediumButton();
                       isCompleteDung = true;
                       if (WindowManager* windows = WindowManager::Instance())
                           windows->OpenWindow(WindowType::StatisticWindow);
                   }).SetOwner(this);
}

}  // namespace vm
