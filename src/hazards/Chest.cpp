/*
 * Opens a chest once and pays out its gold and a scroll. Touching it reports the opening to the
 * tutorial, quests and menu and starts the animation, whose events then drive the sound, the
 * reward and the closing. The room found in Open is kept for the later steps: SpawnReward lists
 * the coins in it and Close asks it to pay them out.
 */
#include "hazards/Chest.h"

#include "core/GameDataCenter.h"
#include "core/GameDataQueries.h"
#include "core/MenuShell.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "economy/Balance.h"
#include "hazards/Collectable.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "progression/QuestManager.h"
#include "services/AudioManager.h"

namespace vm {

namespace {
constexpr float kDropRadius = 3.0f;

}  // namespace

void Chest::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    BindAnimationEvent("PlaySound", [this] { PlaySound(); });
    BindAnimationEvent("SpawnReward", [this] { SpawnReward(); });
    BindAnimationEvent("Close", [this] { Close(); });
}

void Chest::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer() == Player::kLayer) Open();
}

void Chest::Open() {
    // Touching the chest again must not count for the quest or the menu a second time.
    if (isCollect) return;
    GameObject* parent = gameObject().parent();
    // Without a RoomDung on the parent the chest still opens, but its coins are not listed in a
    // room.
    roomDung = parent ? parent->GetComponent<RoomDung>() : nullptr;
    if (ManagerDung::CurrentLvl() == 7)
        if (TutorialMoments* tutor = Seam<TutorialMoments>::Get()) tutor->SendStepTutor(5);
    if (QuestManager* quests = QuestManager::Instance())
        quests->UpdateProgressQuest(QuestType::CollectChest, 1.0f);
    if (MenuShell* menu = Seam<MenuShell>::Get()) menu->CountChest();
    isCollect = true;
    if (Animator* anim = animator.Get()) anim->Play("Open");
}

void Chest::PlaySound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Chest);
}

void Chest::SpawnReward() {
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data) return;
    float total = float(Balance::AdditiveChestGold(ManagerDung::CurrentLvl()));
    // The stat is a flat addition to the level's gold, not a multiplier.
    if (data->statsConfig) total += data->statsConfig->GetCurrentValueStat(StatType::ValueChest);
    valueReward = total;
    const int count = CoinCount(total);
    // An equal share each: 30 gold gives 10 coins of 3, and 40 gold gives 20 coins of 2.
    const float coinValue = total / float(count);
    const Vec3 origin = gameObject().position();
    RoomDung* room = roomDung.Get();
    for (int i = 0; i < count; ++i) {
        Collectable* coin = data->poolCollectable.Get(origin, RandomYaw());
        if (!coin) continue;
        // Listed at once, although the coin is launched and given its value only when its delay
        // ends.
        if (room) room->coinsActive.push_back(coin);
        const Vec2 c = Random::InsideUnitCircle();
        Ref<Collectable> coinRef(coin);
        // Coins leave one after another: with 20 of them the last starts after 19 x 0.05 = 0.95 s.
        Tween::DelayedCall(float(i) * kCoinInterval, [coinRef, origin, c, coinValue] {
            Collectable* live = coinRef.Get();
            // A coin reclaimed while waiting must not be launched from the pool.
            if (!live || live->isReclaimed) return;
            live->Init(origin + Vec3(kDropRadius * c.x, 0.0f, kDropRadius * c.y),
                       ResourceType::Gold, coinValue);
        }).SetOwner(coin);
    }
    // The scroll has no delay and lands up to 3 units away on each axis.
    if (Collectable* scroll = data->poolCollectable.Get(origin, RandomYaw())) {
        const Vec2 a = Random::InsideUnitCircle();
        const Vec2 b = Random::InsideUnitCircle();
        scroll->Init(origin + Vec3(kDropRadius * a.x, 0.0f, kDropRadius * b.y),
                     ResourceType::Scroll, 1.0f);
        if (room) room->coinsActive.push_back(scroll);
    }
}

void Chest::Close() {
    if (RoomDung* room = roomDung.Get()) room->TakeReward();
    OnClose.Raise();
}

}  // namespace vm
