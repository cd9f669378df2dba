/*
 * Ends a level when the hero reaches the finish trigger. Finish reports the result and closes the
 * run at once, then a delayed call sends the tutorial steps and opens the results window. Two
 * flags mark the stages: isFinishing from the first contact, isCompleteDung once the results are
 * due.
 */
#include "dungeon/FinishRoom.h"

#include "core/PhysicsLayers.h"
#include "core/RunScope.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"
#include "services/VibrationManager.h"
#include "ui/WindowManager.h"

namespace vm {

void FinishRoom::OnTriggerEnter(Collider& other) {
    // Once: the trigger can report the hero again while the results are on their way.
    if (isCompleteDung || isFinishing || !IsHero(other)) return;
    Finish();
}

void FinishRoom::Finish() {
    // Raised before anything else, because OnTriggerEnter relies on it to ignore repeated
    // contacts; Finish itself does not check.
    isFinishing = true;
    ManagerDung* manager = ManagerDung::Instance();
    const int lvl = manager ? manager->GetCurrentLvl() : 0;
    // Decided before FinishRun, from the progress the hero arrived with. With level 7 the highest
    // opened, finishing 7 logs Level_Complete and finishing 3 logs the replay event.
    const bool first = manager && lvl == manager->GetMaxOpenedLvl();
    Analytics::Instance().LogEvent(first ? "Level_Complete" : "Level_Replay_Complete",
                                   {{"Level", lvl}});
    if (manager) manager->FinishRun();
    // Bound to the finish room: leaving the run before it fires cancels the results.
    resultsCall_ = Tween::DelayedCall(1.0f, [this, lvl] {
                       // The level was captured by value at the finish, so the steps match the
                       // level just played.
                       if (lvl == 1) {
                           if (TutorialMoments* control = Seam<TutorialMoments>::Get())
                               control->OffArrow();
                           if (TutorialMoments* tutor = Seam<TutorialMoments>::Get())
                               tutor->SendStepTutor(1);
                       }
                       if (lvl == 9)
                           if (TutorialMoments* tutor = Seam<TutorialMoments>::Get())
                               tutor->SendStepTutor(6);
                       if (VibrationManager* v = VibrationManager::Instance()) v->MediumButton();
                       isCompleteDung = true;
                       if (WindowManager* windows = WindowManager::Instance())
                           windows->OpenWindow(WindowType::StatisticWindow);
                   }).SetOwner(this);
}

}  // namespace vm
