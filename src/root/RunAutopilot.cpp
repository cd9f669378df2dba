#include "root/RunAutopilot.h"

#include "dungeon/DoorWithKey.h"
#include "dungeon/FinishRoom.h"
#include "dungeon/Key.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "enemies/Enemy.h"
#include "hazards/Chest.h"
#include "hazards/CollectBonus.h"
#include "hazards/CollectablleEquip.h"
#include "hazards/ObstacleButton.h"
#include "platform/engine/Scene.h"
#include "platform/nav/NavSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "player/DefeatWindow.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "progression/SkillPanel.h"
#include "services/AdWindow.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <limits>
#include <vector>

namespace vm {

namespace {

constexpr float kCornerReached = 0.4f;
constexpr float kStuckCheck = 1.5f;     // seconds between progress checks
constexpr float kStuckDistance = 0.3f;  // less than this in a check while walking: stuck
constexpr float kSidestepTime = 0.6f;
constexpr float kMaxFightPath = 30.0f;   // enemies farther by path are left for later
constexpr float kMaxPickupPath = 14.0f;  // pickups farther by path are left for later

Vec2 Flat(const Vec3& v) {
    return {v.x, v.z};
}

NavMesh* Mesh() {
    NavSystem* nav = NavSystem::Current();
    return nav ? nav->navMesh() : nullptr;
}

// Path length from `from` to `to` over the mesh, or infinity when it cannot be walked.
float PathLength(const Vec3& from, const Vec3& to, std::vector<Vec3>* corners = nullptr) {
    NavMesh* mesh = Mesh();
    if (!mesh) return std::numeric_limits<float>::infinity();
    std::vector<Vec3> local;
    std::vector<Vec3>& c = corners ? *corners : local;
    c.clear();
    if (!mesh->FindPath(from, to, c) || c.empty()) return std::numeric_limits<float>::infinity();
    // Detour gives the closest reachable point when the goal is cut off: not a way there.
    if (glm::length(Flat(c.back()) - Flat(to)) > 1.0f)
        return std::numeric_limits<float>::infinity();
    float length = 0.0f;
    Vec3 at = from;
    for (const Vec3& p : c) {
        length += glm::length(Flat(p) - Flat(at));
        at = p;
    }
    return length;
}

bool Reachable(const Vec3& from, const Vec3& to) {
    return std::isfinite(PathLength(from, to));
}

Vec3 PositionOf(const Component& c) {
    return c.gameObject().position();
}

// Refs to every component of type T in the scene, inactive ones included, in creation order.
template <class T>
std::vector<Ref<T>> Gather(const Scene& scene) {
    std::vector<Ref<T>> out;
    for (T* c : scene.FindObjectsOfType<T>(true)) out.emplace_back(c);
    return out;
}

// The component when it is alive, active and enabled (what a scene search would find), else null.
template <class T>
T* Present(const Ref<T>& ref) {
    T* c = ref.Get();
    return c && c->IsActiveAndEnabled() ? c : nullptr;
}

// A button a finger could press now: shown, interactable, under no deaf group.
bool Pressable(const Button* button) {
    if (!button || !button->IsActiveAndEnabled() || !button->interactable) return false;
    for (const GameObject* o = &button->gameObject(); o; o = o->parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>())
            if (!group->interactable || !group->blocksRaycasts) return false;
    return true;
}

}  // namespace

void RunAutopilot::PressDefeatButtons() {
    // An ad asked for a respawn: close it once it lets the player out.
    if (AdWindow* ads = AdWindow::Instance()) {
        if (ads->IsPartnerVideoShown()) {
            if (Button* close = ads->closeBtn.Get(); close && close->interactable) close->Press();
            return;
        }
        if (ads->IsTestAdShown()) {
            if (Button* close = ads->testAdClose.Get(); Pressable(close)) close->Press();
            return;
        }
    }
    WindowManager* windows = WindowManager::Instance();
    auto* defeat =
        windows ? dynamic_cast<DefeatWindow*>(windows->Find(WindowType::DefeatWindow)) : nullptr;
    if (!defeat || !defeat->IsShown()) return;
    if (Button* free = defeat->btnRespawnFree.Get(); Pressable(free)) {
        ++respawns_;
        free->Press();
    } else if (Button* ad = defeat->btnRespawnAds.Get(); Pressable(ad)) {
        ++respawns_;
        ad->Press();
    }
}

void RunAutopilot::Tick(float dt) {
    Player* hero = Player::Instance();
    PlayerMoveController* mover = PlayerMoveController::Instance();
    if (!hero || !mover) return;
    if (hero->isDeath) {
        stick_.Release();
        activity_ = "dead";
        PressDefeatButtons();
        return;
    }
    if (!mover->isActive) {
        stick_.Release();
        activity_ = "waiting";
        return;
    }
    const Vec3 at = hero->gameObject().position();
    FireSkills(at);

    if (sidestepLeft_ > 0.0f) {
        sidestepLeft_ -= dt;
        stick_.Steer(sidestep_);
        return;
    }
    const std::optional<Vec3> goal = NextGoal(at);
    if (!goal) {
        stick_.Release();
        checkTime_ = 0.0f;
        return;
    }
    SteerAlong(at, *goal);
    // Progress check while walking.
    checkTime_ += dt;
    if (checkTime_ >= kStuckCheck) {
        if (glm::length(Flat(at) - Flat(checkFrom_)) < kStuckDistance) {
            // Alternate left and right of the way it was trying to go.
            const Vec2 way = glm::length(Flat(*goal) - Flat(at)) > 1e-3f
                                 ? glm::normalize(Flat(*goal) - Flat(at))
                                 : Vec2(1.0f, 0.0f);
            const float side = (sidestepCount_++ % 2 == 0) ? 1.0f : -1.0f;
            sidestep_ = Vec2(-way.y, way.x) * side;
            sidestepLeft_ = kSidestepTime;
        }
        checkFrom_ = at;
        checkTime_ = 0.0f;
    }
}

void RunAutopilot::RefreshTargets(ManagerDung& manager) {
    RoomDung* spawn = manager.path.empty() ? nullptr : manager.path.front().Get();
    if (spawn && targets_.spawn == spawn) return;
    targets_ = RunTargets{};
    if (!spawn) return;  // no dungeon set up yet
    const Scene& scene = manager.scene();
    targets_.spawn = spawn;
    targets_.bonuses = Gather<CollectBonus>(scene);
    targets_.equipment = Gather<CollectablleEquip>(scene);
    targets_.keys = Gather<Key>(scene);
    targets_.lockedDoors = Gather<DoorWithKey>(scene);
    targets_.finishes = Gather<FinishRoom>(scene);
}

std::optional<Vec3> RunAutopilot::NextGoal(const Vec3& hero) {
    ManagerDung* manager = ManagerDung::Instance();
    if (!manager) return std::nullopt;
    RefreshTargets(*manager);

    // The nearest living enemy by path.
    Enemy* nearest = nullptr;
    float best = kMaxFightPath;
    for (const Ref<Enemy>& ref : manager->enemies) {
        Enemy* e = ref.Get();
        if (!e || e->isDeath || !e->gameObject().activeInHierarchy()) continue;
        const float straight = glm::length(Flat(PositionOf(*e)) - Flat(hero));
        if (straight >= best) continue;
        const float d = straight < kFightReach ? straight : PathLength(hero, PositionOf(*e));
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    if (nearest) {
        if (glm::length(Flat(PositionOf(*nearest)) - Flat(hero)) < kFightReach) {
            activity_ = "fight";
            return std::nullopt;  // stand still: the hero's own attack takes over
        }
        activity_ = "chase";
        return PositionOf(*nearest);
    }

    // Pickups lying within reach of the way: bonuses and equipment.
    auto nearPickup = [&](const auto& refs) -> std::optional<Vec3> {
        for (const auto& ref : refs) {
            const auto* c = Present(ref);
            if (!c || c->isFollow) continue;
            if (PathLength(hero, PositionOf(*c)) > kMaxPickupPath) continue;
            return PositionOf(*c);
        }
        return std::nullopt;
    };
    if (auto at = nearPickup(targets_.bonuses)) {
        activity_ = "bonus";
        return at;
    }
    if (auto at = nearPickup(targets_.equipment)) {
        activity_ = "equipment";
        return at;
    }

    // A key lying anywhere reachable comes before the rooms (a locked door needs it).
    for (const Ref<Key>& ref : targets_.keys) {
        const Key* key = Present(ref);
        if (!key || key->isFollow) continue;
        if (Reachable(hero, PositionOf(*key))) {
            activity_ = "key";
            return PositionOf(*key);
        }
    }

    // The first room of the path not completed yet (the finish last of all).
    for (std::size_t i = 1; i < manager->path.size(); ++i) {
        RoomDung* room = manager->path[i].Get();
        if (!room || room->isComplete) continue;
        Vec3 goal = PositionOf(*room);
        if (ObstacleButton* button = room->obstacleButton.Get(); button && !button->isComplete)
            goal = PositionOf(*button);
        else if (Chest* chest = room->chest.Get())
            goal = PositionOf(*chest);
        activity_ = "room " + std::to_string(i);
        if (Reachable(hero, goal)) return goal;
        // Behind a locked door: walk into the door itself.
        for (const Ref<DoorWithKey>& ref : targets_.lockedDoors) {
            const DoorWithKey* door = Present(ref);
            if (!door) continue;
            const Vec3 p = PositionOf(*door);
            if (Reachable(hero, p) && glm::length(Flat(p) - Flat(hero)) > 0.5f) {
                activity_ = "locked door";
                return p;
            }
        }
        return goal;  // straight at it; the sidestep gets round what is in the way
    }
    // Every room done: into the finish room's own trigger.
    for (const Ref<FinishRoom>& ref : targets_.finishes)
        if (const FinishRoom* finish = Present(ref)) {
            activity_ = "finish";
            return PositionOf(*finish);
        }
    activity_ = "done";
    return std::nullopt;
}

void RunAutopilot::SteerAlong(const Vec3& hero, const Vec3& goal) {
    std::vector<Vec3> corners;
    Vec3 next = goal;
    if (std::isfinite(PathLength(hero, goal, &corners)))
        for (const Vec3& c : corners)
            if (glm::length(Flat(c) - Flat(hero)) > kCornerReached) {
                next = c;
                break;
            }
    const Vec2 way = Flat(next) - Flat(hero);
    if (glm::length(way) < 1e-3f) {
        stick_.Release();
        return;
    }
    stick_.Steer(glm::normalize(way));
}

void RunAutopilot::FireSkills(const Vec3& hero) {
    ManagerDung* manager = ManagerDung::Instance();
    if (!manager) return;
    bool close = false;
    for (const Ref<Enemy>& ref : manager->enemies)
        if (Enemy* e = ref.Get();
            e && !e->isDeath && glm::length(Flat(PositionOf(*e)) - Flat(hero)) < kSkillReach)
            close = true;
    if (!close) return;
    if (!skillPanel_) skillPanel_ = manager->scene().FindObjectOfType<SkillPanel>(true);
    SkillPanel* panel = skillPanel_.Get();
    if (!panel || !panel->IsActiveAndEnabled()) return;
    if (CanvasGroup* group = panel->canvasGroup.Get(); group && !group->interactable) return;
    for (const Ref<SkillUIItem>& ref : panel->items) {
        SkillUIItem* item = ref.Get();
        if (!item) continue;
        Button* button = item->btn.Get();
        Image* cover = item->blockPanel.Get();
        if (!button || !button->interactable) continue;
        if (cover && cover->gameObject().activeSelf()) continue;
        if (Button* b = item->btn.Get()) b->Press();
        return;  // one skill a frame
    }
}

}  // namespace vm
