/*
 * Takes a room from set-up to its single completion and cleans up after it. InitRoom subscribes
 * the room to its chest, button and enemies; those events, or the hero entering a room with
 * nothing to do, lead to ChangeRoom, at once or after a fight's delays. isInitializated holds back
 * the trigger handlers until set-up has begun, and isComplete stops a second completion from
 * paying again. Delayed calls are owned by the room, and OnDestroy gives back its coins and drops
 * its subscriptions.
 */
#include "dungeon/RoomDung.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "core/PhysicsLayers.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/Door.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/Spawner.h"
#include "dungeon/StatisticUIItem.h"
#include "dungeon/Wall.h"
#include "economy/Balance.h"
#include "enemies/Enemy.h"
#include "hazards/Chest.h"
#include "hazards/Collectable.h"
#include "hazards/Fantain.h"
#include "hazards/Obstacle.h"
#include "hazards/ObstacleButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "player/CameraController.h"
#include "player/FloatTextManager.h"
#include "player/Player.h"
#include "progression/BonusManager.h"
#include "progression/QuestManager.h"
#include "progression/StatsConfig.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"
#include "ui/WindowManager.h"

namespace vm {
namespace {

void SetCameraBlend(float seconds) {
    if (CameraController* camera = CameraController::Instance()) camera->SetTimeTween(seconds);
}

void QuestStep(QuestType type) {
    if (QuestManager* q = QuestManager::Instance()) q->UpdateProgressQuest(type, 1.0f);
}

}  // namespace

void RoomDung::InitRoom() {
    isInitializated = true;
    // The spawner has to run before the OnDeath loop below, because only enemies listed by then
    // are subscribed; one added later would not lead to a completion. Other room types keep the
    // enemies they already list.
    if (roomType == RoomType::SimpleRoom || roomType == RoomType::TrapWithEnemy) {
        enemies.clear();
        if (Spawner* s = spawner.Get()) s->InitSpawner();
    }
    if (Chest* c = chest.Get())
        subscriptions_.push_back(c->OnClose.Subscribe([this] { ChangeRoom(); }));
    for (const Ref<Enemy>& e : enemies)
        if (Enemy* enemy = e.Get())
            subscriptions_.push_back(enemy->OnDeath.Subscribe([this] { ChangeRoomAfterFight(); }));
    // Depends on the numeric order of RoomType: SpawnRoom (0) and FinishRoom (1) are left out, and
    // everything from SimpleRoom (2) up, corridors included, gets its walls set.
    if (int(roomType) >= int(RoomType::SimpleRoom)) {
        for (const Ref<Wall>& w : walls) {
            Wall* wall = w.Get();
            if (!wall) continue;
            wall->InitBadWall();
            wall->InitNormalWall();
            if (floor.size() >= 2) {
                // The pick is 0 or 1 and 1 - pick is the other one: with 1, floor 1 is shown and
                // floor 0 hidden. Entries from index 2 on are not touched.
                const int pick = Random::Range(0, 2);
                if (GameObject* shown = floor[std::size_t(pick)].Get()) shown->SetActive(true);
                if (GameObject* hidden = floor[std::size_t(1 - pick)].Get())
                    hidden->SetActive(false);
            }
        }
    }
    if (ObstacleButton* b = obstacleButton.Get())
        subscriptions_.push_back(b->OnPressBtn.Subscribe([this] { ChangeRoom(); }));
    for (const Ref<Door>& d : doors)
        if (Door* door = d.Get()) door->Init(this);
    // Whoever already stands in the room (the hero in the spawn room) is reported again at the
    // next physics step, now that the room listens.
    for (Collider* c : gameObject().GetComponents<Collider>()) c->ForgetContacts();
}

// Goes from each door to its partner and from there to the partner's roomDung, so the partners
// must be linked and know their rooms first; a door without either adds nothing. The list is not
// cleared, so a second call would enter the neighbours twice.
void RoomDung::FindNeightbour() {
    for (const Ref<Door>& d : doors) {
        Door* door = d.Get();
        if (!door) continue;
        if (Door* other = door->neigbourDoor.Get())
            if (RoomDung* room = other->roomDung.Get()) neigbours.push_back(room);
    }
}

void RoomDung::OnTriggerEnter(Collider& other) {
    if (!isInitializated) return;
    const bool hero = IsHero(other);
    const int lvl = ManagerDung::CurrentLvl();
    // The target is drawn from the whole enemy list, and the throw comes before the completion
    // test below. It happens on each entry by the hero while the room is not complete and the
    // bonus is active.
    if (hero && !isComplete && !enemies.empty() && BonusManager::IsActive(BonusType::Spear))
        if (Player* player = Player::Instance())
            player->TrowSpear(enemies[std::size_t(Random::Range(0, int(enemies.size())))].Get());
    // Looks at whether enemies are listed, not at whether they live: a room with listed enemies is
    // completed through ChangeRoomAfterFight. ChangeRoom sets isComplete before it returns, so the
    // lessons and the boss window below are skipped for a room finished here.
    if (hero && !isComplete && enemies.empty() && !chest && !obstacleButton) ChangeRoom();
    if (hero && !isComplete && lvl == 9 && roomType == RoomType::TrapRoom)
        if (TutorialMoments* t = Seam<TutorialMoments>::Get()) t->OnPart_4();
    // Only the first listed enemy is tested, so the boss has to be at the front of the list for
    // its window to open.
    if (hero && !isComplete && lvl == 5 && roomType == RoomType::SimpleRoom && !enemies.empty() &&
        enemies.front() && enemies.front()->enemyType == EnemyType::OrcBoss)
        if (WindowManager* w = WindowManager::Instance()) w->OpenWindow(WindowType::BossWindow);
    // The skill lesson waits for the hero: the room's own enemies or a stray arrow entering
    // must not freeze the fight before the hero is there.
    if (hero && !isComplete && lvl == 2 && !Store::Get().HasKey("FirstSkill")) {
        ManagerDung* m = ManagerDung::Instance();
        // Index 2 is the third room of the walk; the size test keeps a shorter walk from being
        // read past its end.
        if (m && m->path.size() > 2 && m->path[2] == this)
            if (TutorialMoments* t = Seam<TutorialMoments>::Get()) t->OnPartSkill();
    }
    // Not tied to isComplete: each entry by the hero wakes whoever is still alive, and
    // OnTriggerExit calms them again.
    if (hero && spawner) WakeEnemies(true);
}

void RoomDung::OnTriggerExit(Collider& other) {
    if (!isInitializated) return;
    const bool hero = IsHero(other);
    // Leaving the spawn room opens its doors directly through OpenDoor, which pays no reward and
    // does not mark the room complete.
    if (roomType == RoomType::SpawnRoom) {
        if (hero) {
            OpenDoor();
            if (TutorialMoments* t = Seam<TutorialMoments>::Get()) t->SendStepTutor(0);
        }
        if (ManagerDung::CurrentLvl() == 1)
            if (TutorialMoments* c = Seam<TutorialMoments>::Get()) c->HideTutor();
    }
    if (hero) SetCameraBlend(0.5f);
    if (hero && spawner) WakeEnemies(false);
}

void RoomDung::WakeEnemies(bool agro) {
    for (const Ref<Enemy>& e : enemies) {
        Enemy* enemy = e.Get();
        if (!enemy || enemy->isDeath) continue;
        if (agro)
            enemy->OnAgro();
        else
            enemy->OffAgro();
    }
}

int RoomDung::CountAlive() const {
    int alive = 0;
    for (const Ref<Enemy>& e : enemies)
        if (e && !e->isDeath) ++alive;
    return alive;
}

// Runs at every death and goes on only when nobody is left. This needs isDeath to be set before
// OnDeath is raised, or the last enemy would still count itself as alive. Coins start to fly after
// 1 s and the room changes after 1.5 s. Should two deaths both get past the test, the isComplete
// guard in ChangeRoom lets only the first payment through.
void RoomDung::ChangeRoomAfterFight() {
    if (CountAlive() > 0) return;
    // Bound to the room: a dungeon left before the delays run pays nothing.
    Tween::DelayedCall(1.0f, [this] { TakeReward(); }).SetOwner(this);
    ChangeRoomWithDelay();
}

void RoomDung::ChangeRoomWithDelay() {
    Tween::DelayedCall(1.5f, [this] { ChangeRoom(); }).SetOwner(this);
}

void RoomDung::TakeReward() {
    for (std::size_t i = 0; i < coinsActive.size(); ++i) {
        // The Ref is copied into the delayed call and resolved when it fires, so a coin that has
        // gone by then is skipped. Coin 0 leaves at once and coin 20 one second later.
        Ref<Collectable> coin = coinsActive[i];
        Tween::DelayedCall(float(i) * 0.05f, [coin] {
            if (Collectable* c = coin.Get()) c->OnActiveCoin();
        }).SetOwner(this);
    }
}

// Without a stats config the upgrade part is 0 and the level's base gold is still paid.
float RoomDung::RewardGold(int lvl) const {
    if (roomType == RoomType::Corridor) return 0.0f;
    float stat = 0.0f;
    GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->statsConfig)
        stat = data->statsConfig->GetStat(StatType::AddResForRoom).GetCurrentValueStat();
    return stat + float(Balance::AdditiveRoomGold(lvl));
}

void RoomDung::AddReward() {
    // RewardGold already gives 0 for a corridor; leaving here also keeps a "+0" from floating over
    // the hero.
    if (roomType == RoomType::Corridor) return;
    const float gold = RewardGold(ManagerDung::CurrentLvl());
    GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->resourceData)
        data->resourceData->GetResource(ResourceType::Gold).AddRes(gold);
    ShowNumbers(gold);
}

void RoomDung::ShowNumbers(float value) {
    FloatTextManager::SpawnOverHero("<size=7><color=orange>+" + FloatExtension::Format(value) +
                                        "</color><sprite=\"Gold\" index=0></size>",
                                    0.5f);
}

void RoomDung::OpenDoor() {
    for (const Ref<Door>& d : doors)
        if (Door* door = d.Get()) door->OpenDoor();
}

// The one place where a room is completed with its effects. A room already marked, also by
// CompleteRoom, is left as it is, so the chest, the button and a delayed call may all end here
// without paying twice.
void RoomDung::ChangeRoom() {
    if (isComplete) return;
    SetCameraBlend(0.5f);
    if (VibrationManager* v = VibrationManager::Instance()) v->MediumButton();
    AddReward();
    if (AudioManager* a = AudioManager::Instance()) a->Play(AudioType::ChangeRoom);
    isComplete = true;
    // Both trap types advance the trap quest, and TakingRoom below as well. Only TrapWithEnemy has
    // its obstacles stopped here.
    if (roomType == RoomType::TrapWithEnemy) {
        for (const Ref<Obstacle>& o : obstacles)
            if (Obstacle* trap = o.Get()) trap->StopWork();
        QuestStep(QuestType::TakingTrapRoom);
    } else if (roomType == RoomType::TrapRoom) {
        QuestStep(QuestType::TakingTrapRoom);
    }
    for (const Ref<Wall>& w : walls)
        if (Wall* wall = w.Get()) wall->OnNormalWall();
    for (const Ref<GameObject>& g : goodObj)
        if (GameObject* o = g.Get()) o->SetActive(true);
    for (const Ref<GameObject>& b : badObj)
        if (GameObject* o = b.Get()) o->SetActive(false);
    if (ObstacleButton* b = obstacleButton.Get()) b->ChangeBtn();
    if (roomType == RoomType::Corridor) {
        OpenDoor();
    } else {
        if (Player* player = Player::Instance()) player->UpgradeEffect();
        if (StatisticUIItem* counter = roomCounter.Get()) counter->SetProgress(1.0f);
        QuestStep(QuestType::TakingRoom);
        // A corridor opens all its doors, while here a door opens only if its doorObject is
        // active, which is read after ChangeDoorWall has run.
        for (const Ref<Door>& d : doors) {
            Door* door = d.Get();
            if (!door) continue;
            door->ChangeDoorWall();
            GameObject* frame = door->snap.doorObject.Get();
            if (frame && frame->activeSelf()) door->OpenDoor();
        }
    }
    if (ManagerDung* m = ManagerDung::Instance()) m->UpdateLastRoom(this);
    if (Fantain* f = fantain.Get()) {
        const Player* player = Player::Instance();
        // Strictly below half: with hpMax 100, 50 hp does not show the fountain and 49 does. The
        // test is made once, at completion, so a hero hurt later does not bring it up.
        const bool low = player && player->hp < float(player->hpMax) * 0.5f;
        if (low) {
            f->gameObject().SetActive(true);
            if (TutorialMoments* t = Seam<TutorialMoments>::Get()) t->OnPart_Fontain(f);
        }
    }
    // Raised last, so listeners find the reward paid, the doors handled and the last room updated.
    OnComplete.Raise();
}

void RoomDung::OnDestroy() {
    GameDataCenter* data = GameDataCenter::Instance();
    // Every coin the room spawned goes back, wherever it is in its life (in its jump, lying
    // on the floor, flying to the hero): left in the world it would wait inside the next
    // dungeon, which shares the grid. One already collected is in the pool already.
    for (const Ref<Collectable>& c : coinsActive) {
        Collectable* coin = c.Get();
        // A coin already back in the pool must not be given back a second time, or the pool could
        // hand out the same object twice.
        if (!coin || coin->isReclaimed) continue;
        if (data)
            data->poolCollectable.Reclaim(coin);
        else
            coin->OnReclaim();
    }
    coinsActive.clear();
    // The handlers capture this room, so they must not stay subscribed once it is gone.
    subscriptions_.clear();
}

}  // namespace vm
