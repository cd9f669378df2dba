/*
 * Turns the hero's step into a chain: the contact latches isComplete, the button part sinks, and
 * when that tween ends the controlled traps are stopped and OnPressBtn is raised. ChangeBtn stands
 * apart from this chain and swaps the two looks when called.
 */
#include "hazards/ObstacleButton.h"

#include "core/ChildBinding.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "hazards/Obstacle.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"

namespace vm {

namespace {
constexpr float kPressDepth = -0.25f;
constexpr float kPressTime = 0.3f;
constexpr float kSwapTime = 0.2f;
}  // namespace

void ObstacleButton::Awake() {
    const GameObject& self = gameObject();
    BindChild(self, goodBtn, "goodBtn");
    BindChild(self, badBtn, "badBtn");
    BindChild(self, btn, "btn");
}

void ObstacleButton::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer() != Player::kLayer || isComplete) return;
    ManagerDung* manager = ManagerDung::Instance();
    if (manager && manager->GetCurrentLvl() == 9)
        if (TutorialMoments* tutor = Seam<TutorialMoments>::Get()) tutor->HideArrowTrap();
    // Latched before the tween starts, so a second contact during the 0.3 s press cannot start
    // another finish.
    isComplete = true;
    // A button whose template lists no traps controls the traps of its room.
    if (obstacles.empty())
        if (const RoomDung* room = gameObject().GetComponentInParent<RoomDung>())
            obstacles = room->obstacles;
    // Traps stop before the event, so its listeners find them already stopped.
    auto finish = [this] {
        for (const Ref<Obstacle>& trap : obstacles)
            if (Obstacle* t = trap.Get()) t->StopWork();
        OnPressBtn.Raise();
    };
    GameObject* part = btn.Get();
    if (!part) {
        finish();
        return;
    }
    Tween::MoveAxis(part, Axis::Y, kPressDepth, kPressTime).SetRelative().OnComplete(finish);
}

void ObstacleButton::ChangeBtn() {
    GameObject* bad = badBtn.Get();
    if (!bad) return;
    Tween::MoveAxis(bad, Axis::Y, -1.0f, kSwapTime)
        .SetRelative()
        .SetEase(Ease::InBack)
        .OnComplete([this] {
            if (GameObject* b = badBtn.Get()) b->SetActive(false);
            GameObject* good = goodBtn.Get();
            if (!good) return;
            // Starts 2 units below its place and rises by the same 2, so a look placed at height 0
            // goes to -2 and returns to 0.
            good->SetPosition(good->position() - Vec3(0.0f, 2.0f, 0.0f));
            good->SetActive(true);
            Tween::MoveAxis(good, Axis::Y, 2.0f, kSwapTime).SetRelative().SetEase(Ease::OutBack);
        });
}

}  // namespace vm
