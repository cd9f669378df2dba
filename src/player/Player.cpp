/*
 * Runs the hero through a level: stats, damage, death and respawn, regeneration, targeting, the
 * spear throw and the skills. UpdateStats derives hit points, attack and speeds from stats and
 * equipment, and the other methods change them from there. Update regenerates first and then,
 * while the hero stands still, keeps a target in reach and starts the attack animation. Attack,
 * Splash, Earthquake and Trow carry out the hit or throw, separately from the calls that start the
 * animations. The flags isImmortal, isLevelFinished and isDeath decide which damage, deaths and
 * skills are let through.
 */
#include "player/Player.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "core/GameDataQueries.h"
#include "core/MenuShell.h"
#include "core/RunScope.h"
#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "dungeon/ManagerDung.h"
#include "economy/Balance.h"
#include "enemies/Enemy.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/tween/Tween.h"
#include "player/AnimationPlayerController.h"
#include "player/CameraController.h"
#include "player/DangerHP.h"
#include "player/FloatTextManager.h"
#include "player/HeroModelManager.h"
#include "player/PlayerMoveController.h"
#include "player/Spear.h"
#include "player/UIPanel.h"
#include "progression/BonusManager.h"
#include "progression/BonusPanel.h"
#include "progression/ItemInventory.h"
#include "progression/QuestManager.h"
#include "progression/Stat.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace vm {

namespace {

constexpr float kTeleportLayerDelay = 0.3f;
constexpr float kModelShowDelay = 0.5f;
constexpr float kTutorDelay = 1.0f;
constexpr int kDeathEventMaxLvl = 15;
constexpr float kChanceBonusAdd = 75.0f;

// This helper and the ones below accept an empty reference or a missing instance and then do
// nothing, so a hero without some effect, or a scene without audio, still plays.
void Play(const Ref<ParticleEffect>& fx) {
    if (ParticleEffect* p = fx.Get()) p->Play();
}
void Stop(const Ref<ParticleEffect>& fx) {
    if (ParticleEffect* p = fx.Get()) p->Stop();
}
void Show(const Ref<GameObject>& object, bool isOn) {
    if (GameObject* o = object.Get()) o->SetActive(isOn);
}
void Sound(AudioType type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(type);
}
PlayerMoveController* Mover() {
    return PlayerMoveController::Instance();
}
ManagerDung* Dungeon() {
    return ManagerDung::Instance();
}
// Calls `visit(enemy, distance)` for every living enemy of the run, `distance` from `here`.
template <class Visit>
void ForEachLivingEnemy(const Vec3& here, Visit visit) {
    ManagerDung* dung = Dungeon();
    if (!dung) return;
    // The loop walks the dungeon's own list, so a visit must not add or remove entries in it. Dead
    // enemies may still be listed and are skipped by their flag.
    for (const Ref<Enemy>& ref : dung->enemies) {
        Enemy* enemy = ref.Get();
        if (!enemy || enemy->isDeath) continue;
        visit(*enemy, glm::distance(enemy->gameObject().position(), here));
    }
}

void QuestProgress(float value) {
    if (QuestManager* quests = QuestManager::Instance())
        quests->UpdateProgressQuest(QuestType::CollectPower, value);
}
void LightHaptic() {
    if (VibrationManager* v = VibrationManager::Instance()) v->LightButton();
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void Player::Awake() {
    RegisterInstance(this);
}

void Player::Start() {
    Init();
}

void Player::OnDestroy() {
    // The Berserk timer's callback uses this object, so it must not fire after the hero is gone.
    berserk.Kill();
}

void Player::Init() {
    // countFreePlayerDeath is bound to its key by its declaration.
    if (HeroModelManager* models = heroModelManager.Get()) models->Init();
    // Each stat or item upgrade recomputes everything through UpdateStats, which also refills the
    // hit points.
    statUpgrade_ = Stat::OnUpgrade.Subscribe([this] { UpdateStats(); });
    itemUpgrade_ = ItemInventory::OnUpgrade.Subscribe([this] { UpdateStats(); });
    UpdateStats();
}

// The controller is reached through the model manager and is null if either is missing, so callers
// check it each time.
AnimationPlayerController* Player::Anim() const {
    HeroModelManager* models = heroModelManager.Get();
    return models ? models->currentModel.Get() : nullptr;
}

float Player::NormalSpeed() const {
    return CurrentStatValue(StatType::SpeedMove) + CurrentEquipValue(ItemInventoryType::Boots);
}

// Each part is cut to a whole number before adding: 12.7 from the stat and 3.6 from the armor give
// 12 + 3 = 15, not 16. Setting values afresh instead of adjusting them means repeated calls cannot
// add up.
void Player::UpdateStats() {
    hpMax = int(CurrentStatValue(StatType::StartPower)) +
            int(CurrentEquipValue(ItemInventoryType::Armor));
    hp = float(hpMax);
    if (UIPanel* panel = uiPanel.Get()) {
        panel->UpdateHpBar(float(hpMax));
        panel->InitPanel(hp);
    }
    attack = int(CurrentStatValue(StatType::ValueBonusPowerForKill)) +
             int(CurrentEquipValue(ItemInventoryType::Sword));
    // Fresh numbers: whatever Berserk had added is gone with them.
    isBerserk = false;
    berserkAttack = 0;
    if (PlayerMoveController* mover = Mover()) mover->UpdateSpeed(NormalSpeed());
    if (AnimationPlayerController* anim = Anim()) anim->ChangeSpeedAttack(kBaseSpeedAttack);
}

// Movement is switched on here except on levels 1, 7 and 14 when a tutorial exists; there the
// tutorial part is started instead and this method leaves movement alone.
void Player::StartGame() {
    isLevelFinished = false;
    hp = float(hpMax);
    if (UIPanel* panel = uiPanel.Get()) {
        panel->UpdateHpBar(float(hpMax));
        panel->MoveBackPos();
        panel->OnCanvas();
    }
    const int lvl = ManagerDung::CurrentLvl();
    TutorialMoments* tutorial = Seam<TutorialMoments>::Get();
    if (!tutorial) {
        // A game without its tutorial: the guided levels are played like the others.
        if (PlayerMoveController* mover = Mover()) mover->OnMovingPlayer();
    } else if (lvl == 1) {
        tutorial->OnPart_1();
    } else if (lvl == 7) {
        // The tutorial is looked up again when the delay ends, because the pointer from the start
        // of this method may no longer be valid by then.
        DelayedOwned(kTutorDelay, [] {
            if (TutorialMoments* tutor = Seam<TutorialMoments>::Get()) tutor->OnPart_3();
        });
    } else if (lvl == 14) {
        DelayedOwned(kTutorDelay, [] {
            if (TutorialMoments* tutor = Seam<TutorialMoments>::Get()) tutor->OnPartTutorWithKey();
        });
    } else if (PlayerMoveController* mover = Mover()) {
        mover->OnMovingPlayer();
    }
}

// Prepares the hero at a level's start point: leftovers of the last run are cleared at once, while
// the model and fresh stats follow after kModelShowDelay. The panel stays off until StartGame
// turns it on.
void Player::SpawnToStart(const Vec3& pos) {
    if (UIPanel* panel = uiPanel.Get()) panel->ResetScale();
    Show(glow, true);
    StopRunEffects();
    if (BonusManager* bonuses = BonusManager::Instance()) bonuses->ResetBonuses();
    if (GameDataCenter* data = GameDataCenter::Instance(); data && data->resourceData)
        data->resourceData->GetResource(ResourceType::GoldKey).SetAmount(0.0f);
    gameObject().SetEulerAngles({0.0f, 180.0f, 0.0f});
    gameObject().SetPosition(pos);
    if (UIPanel* panel = uiPanel.Get()) panel->OffCanvas();
    // FinishDung hides the model, so it has to be shown again here. UpdateStats also puts the
    // speed back to normal after the bonuses were reset above.
    DelayedOwned(kModelShowDelay, [this] {
        Show(model, true);
        UpdateStats();
    });
}

// ---------------------------------------------------------------- damage and death

void Player::ApplyDamage(float valueDamage, bool withAudio) {
    // A finished level takes no damage: a projectile still in flight must not open the defeat
    // window over the results.
    if (isImmortal || isLevelFinished) return;
    if (UIPanel* panel = uiPanel.Get()) panel->ScaleUIForApplyDamage();
    if (withAudio) Sound(AudioType::EnemyHit);
    hp -= valueDamage;
    // With 5 hit points left, a hit of 8 gives -3, which is raised to 0 so that the bar never gets
    // a negative value; the floating number still shows the full 8.
    if (hp <= 0.0f) {
        hp = 0.0f;
        Play(hitEffect);
        Death();
    }
    if (UIPanel* panel = uiPanel.Get()) panel->UpdateHpBar(hp);
    ShowDamageNumber(valueDamage);
}

void Player::ShowDamageNumber(float damage) {
    const Vec3 at =
        gameObject().position() + Vec3(Random::General().Range(-0.5f, 0.5f), 2.0f, 0.0f);
    FloatTextManager::Spawn(NumberType::DamagePlayer, 1.0f, at,
                            "<size=3>-" + FloatExtension::FormatForMainPanel(damage) + "</size>");
}

void Player::Death() {
    // ApplyDamage does not check isDeath, so further hits on a dead hero can reach this point.
    // Without the return each would replay the death and schedule another defeat window.
    if (isDeath) return;
    Show(glow, false);
    if (DangerHP* danger = DangerHP::Instance()) danger->OffDanger();
    StopBerserk();
    ManagerDung* dung = Dungeon();
    // The condition looks at the highest opened level, but the event carries the current one:
    // replaying level 3 with level 15 opened logs 3, and with level 16 opened nothing is logged.
    if (dung && dung->GetMaxOpenedLvl() <= kDeathEventMaxLvl)
        Analytics::Instance().LogEvent("Death_Player", {{"Level", dung->GetCurrentLvl()}});
    if (VibrationManager* v = VibrationManager::Instance()) v->MediumButton();
    Sound(AudioType::DeathPlayer);
    if (UIPanel* panel = uiPanel.Get()) panel->MoveBackPos();
    if (AnimationPlayerController* anim = Anim()) anim->Death();
    if (UIPanel* panel = uiPanel.Get()) panel->OffCanvas();
    if (PlayerMoveController* mover = Mover()) mover->OffMovingPlayer();
    isDeath = true;
    // Bound to the run, not the hero: leaving the run within the delay (pause, then Home) must
    // not open the defeat window over the menu.
    Tween::DelayedCall(kDefeatDelay, [] {
        if (WindowManager* windows = WindowManager::Instance()) {
            (void)windows->OpenWindow(WindowType::DefeatWindow);
            (void)windows->CloseWindow(WindowType::SettingWindow);
        }
    }).SetOwner(RunScope::Owner());
}

// Brings the hero back with full hit points in the last room entered, or on the spot if there is
// none. Run effects are stopped and the death is counted before the teleport; movement is allowed
// again only once isDeath is cleared.
void Player::RespawnPlayer() {
    if (UIPanel* panel = uiPanel.Get()) panel->ResetScale();
    Show(glow, true);
    StopRunEffects();
    hp = float(hpMax);
    if (UIPanel* panel = uiPanel.Get()) panel->UpdateHpBar(float(hpMax));
    IncreaseDeathCounter();
    ManagerDung* dung = Dungeon();
    RoomDung* room = dung ? dung->lastRoom.Get() : nullptr;
    TeleportTo(room ? room->gameObject().position() : gameObject().position());
    if (UIPanel* panel = uiPanel.Get()) {
        panel->OnCanvas();
        panel->UpdateHpBar(hp);
    }
    if (AnimationPlayerController* anim = Anim()) {
        anim->Idle();
        anim->IdlePlay();
    }
    if (CameraController* cam = CameraController::Instance()) cam->OnMoveCam();
    isDeath = false;
    if (PlayerMoveController* mover = Mover()) mover->OnMovingPlayer();
    if (MenuShell* main = Seam<MenuShell>::Get()) main->HideIconGal();
}

void Player::IncreaseDeathCounter() {
    // The counter stops at kMaxFreeDeathCount; further respawns leave it there.
    if (countFreePlayerDeath.Value() <= kMaxFreeDeathCount - 1)
        countFreePlayerDeath.SetValue(countFreePlayerDeath.Value() + 1);
}

int Player::GetFreeCountDeath() {
    return countFreePlayerDeath.Value();
}

// Moves the hero to the menu spot, idle and alive. Hit points are not restored here, the bar just
// shows the current value; HealForMainMenu does the refill.
void Player::ResetPlayer() {
    TeleportTo(kMenuPosition);
    if (UIPanel* panel = uiPanel.Get()) panel->UpdateHpBar(hp);
    if (AnimationPlayerController* anim = Anim()) {
        anim->Idle();
        anim->IdlePlay();
    }
    if (CameraController* cam = CameraController::Instance()) cam->OnMoveCam();
    isDeath = false;
}

void Player::HealForMainMenu() {
    hp = float(hpMax);
}

void Player::FinishDung() {
    // Set first, so that ApplyDamage ignores hits from now on; StartGame clears it for the next
    // level.
    isLevelFinished = true;
    StopRunEffects();
    if (UIPanel* panel = uiPanel.Get()) panel->OffCanvas();
    if (PlayerMoveController* mover = Mover()) mover->OffMovingPlayer();
    Play(tpEffect);
    Show(model, false);
}

void Player::StopRunEffects() {
    Stop(earthquakeFx);
    StopBerserk();
}

void Player::TeleportTo(const Vec3& position) {
    // Off the hero's layer while it jumps, so no trigger on the way (or at the arrival
    // before the physics settles) takes it for a visit.
    SetHeroLayer(0);
    gameObject().SetPosition(position);
    DelayedOwned(kTeleportLayerDelay, [this] { SetHeroLayer(kLayer); });
}

void Player::SetHeroLayer(int layer) {
    gameObject().SetLayer(layer);
}

// Makes the hero the owner of the delayed call. Several callbacks passed in capture `this`, so
// they are valid only as long as the hero exists.
void Player::DelayedOwned(float seconds, std::function<void()> call) {
    Tween::DelayedCall(seconds, std::move(call)).SetOwner(this);
}

// ---------------------------------------------------------------- regeneration

void Player::HpRegen() {
    // The fountain's share is added before the limit is checked, so any excess from it is cut in
    // the same frame.
    WorkFontainRegen();
    DangerHP* danger = DangerHP::Instance();
    if (hp >= float(hpMax)) {
        if (danger) danger->OffDanger();
        hp = float(hpMax);
    } else {
        // This step may pass hpMax by a fraction; the branch above trims it on the next frame.
        hp += kRegenPerSecond * Time::DeltaTime();
        if (danger) {
            if (!isDeath && hp <= kDangerShare * float(hpMax))
                danger->OnDanger();
            else
                danger->OffDanger();
        }
    }
    if (UIPanel* panel = uiPanel.Get()) panel->UpdateHpBar(hp);
}

void Player::OnFountainRegen() {
    isBoostRegen = true;
    Play(fxFantainRegen);
    // Touching a fountain again while one is working restarts the full time; the rate of healing
    // stays the same.
    timerFontainRegen = kFountainSeconds;
}

void Player::WorkFontainRegen() {
    if (!isBoostRegen) return;
    const float dt = Time::DeltaTime();
    timerFontainRegen -= dt;
    // The rate is a share of hpMax per second, so over the whole period the fountain gives about
    // kFountainShare * kFountainSeconds of the maximum, however large that is.
    hp += dt * (kFountainShare * float(hpMax));
    if (timerFontainRegen <= 0.0f) OffFountainRegen();
}

void Player::OffFountainRegen() {
    isBoostRegen = false;
    Stop(fxFantainRegen);
}

void Player::UpgradeEffect() {
    Play(upgradeEffect);
}

void Player::KillEnemy() {
    if (Enemy* enemy = currentEnemy.Get()) enemy->Death();
}

// ---------------------------------------------------------------- per frame

void Player::Update() {
    HpRegen();

    PlayerMoveController* mover = Mover();
    // No target is sought or attacked while the hero moves; currentEnemy and isAttack keep their
    // values until it stops.
    if (mover && mover->isMove) return;
    Enemy* enemy = currentEnemy.Get();
    // The reference is empty at the start or after the enemy object is gone. The search takes this
    // frame, and the attack on what it finds starts on the next.
    if (!enemy) {
        currentEnemy = nullptr;
        FindNearEnemy();
        return;
    }
    AnimationPlayerController* anim = Anim();
    if (!enemy->isDeath &&
        glm::distance(enemy->gameObject().position(), gameObject().position()) <= kReach) {
        RotationPlayer();
        // isAttack makes OnAttack run once per engagement rather than every frame; turning towards
        // the target goes on all the time.
        if (!isAttack) {
            isAttack = true;
            if (anim) anim->OnAttack();
        }
        return;
    }
    // The target died or left the reach. It is dropped here, and the next frame looks for another.
    currentEnemy = nullptr;
    isAttack = false;
    if (anim) anim->OffAttack();
}

// ---------------------------------------------------------------- combat

void Player::FindNearEnemy() {
    // maxDistance shrinks to the nearest enemy found so far. With enemies at 2.0 and 1.5, both in
    // reach, the first sets it to 2.0 and the second takes over with 1.5; on a tie the earlier one
    // in the list stays.
    maxDistance = kReach;
    ForEachLivingEnemy(gameObject().position(), [this](Enemy& enemy, float d) {
        if (d < maxDistance) {
            maxDistance = d;
            currentEnemy = &enemy;
        }
    });
}

void Player::RotationPlayer() {
    Enemy* enemy = currentEnemy.Get();
    if (!enemy) return;
    GameObject& self = gameObject();
    const Vec3 target = enemy->gameObject().position();
    const Vec3 here = self.position();
    const Vec3 look(target.x - here.x, here.y, target.z - here.z);
    if (glm::length(look) <= 0.0f) return;
    const Quat wanted = LookRotation(look, kUp);
    // At 60 frames per second t is about 0.17, so the turn eases in. From 0.1 s per frame upwards
    // it would exceed 1 and overshoot, hence the clamp.
    const float t = std::clamp(10.0f * Time::DeltaTime(), 0.0f, 1.0f);
    Quat from = self.rotation();
    if (glm::dot(from, wanted) < 0.0f) from = -from;  // the short way round
    self.SetRotation(glm::normalize(glm::lerp(from, wanted, t)));
}

float Player::CriticalChance() const {
    float chance = CurrentStatValue(StatType::ChanceBonusPowerForKill);
    // The bonus adds points to the chance instead of multiplying it: 10 becomes 85. The sum is not
    // limited here, so 30 gives 105.
    if (BonusManager::IsActive(BonusType::ChanceBonus)) chance += kChanceBonusAdd;
    return chance;
}

namespace {
int RollCritical() {
    // When rollCritical is set it replaces the random roll, for Attack and Splash alike, which
    // makes the outcome predictable.
    if (Player::rollCritical) return Player::rollCritical();
    return Random::General().Range(1, 101);
}
}  // namespace

// Deals one hit to the current target, or nothing if it is gone. A critical hit doubles the
// damage: with attack 10 the enemy takes 20, and the quest progress grows by the same 20.
void Player::Attack() {
    Enemy* enemy = currentEnemy.Get();
    if (!enemy) return;
    const int r = RollCritical();
    if (IsCritical(CriticalChance(), r)) {
        QuestProgress(float(2 * attack));
        enemy->ApplyDamage(float(2 * attack), true, true);
    } else {
        enemy->ApplyDamage(float(attack), false, true);
        QuestProgress(float(attack));
    }
    Sound(AudioType::GalHit);
    LightHaptic();
}

void Player::EquipSpear() {
    if (AnimationPlayerController* anim = Anim()) anim->OnSpear(true);
}

void Player::TrowSpear(Enemy* enemy) {
    enemySpear = enemy;
    if (!enemy) {
        // Nothing to throw at: the spear is given up rather than held for good, and the hero
        // is neither frozen nor left immortal.
        DropSpear();
        return;
    }
    // The hero cannot be hurt from the turn until the spear has left the hand. The flag is not
    // cleared in this method but by the delayed call in Trow.
    isImmortal = true;
    if (PlayerMoveController* mover = Mover()) mover->OffMovingPlayer();
    Vec3 point = enemy->gameObject().position();
    // Aiming at the hero's own height keeps it upright; a target higher or lower would tilt the
    // whole body.
    point.y = gameObject().position().y;
    Tween::LookAt(&gameObject(), point, 0.1f).OnComplete([this] {
        if (AnimationPlayerController* anim = Anim()) anim->ThrowSpear();
    });
    DelayedOwned(0.7f, [] {
        if (PlayerMoveController* mover = Mover()) {
            mover->OnMovingPlayer();
            // Update skips targeting while isMove is set, so clearing it lets the hero pick an
            // enemy straight away.
            mover->isMove = false;
        }
    });
}

// The bonus is held by the manager and displayed by the panel, so it has to be taken out of both.
void Player::RemoveSpearBonus() {
    if (BonusManager* bonuses = BonusManager::Instance()) bonuses->RemoveBonus(BonusType::Spear);
    if (BonusPanel* panel = BonusPanel::Instance()) panel->RemoveBonus(BonusType::Spear);
}

void Player::DropSpear() {
    RemoveSpearBonus();
    if (AnimationPlayerController* anim = Anim()) anim->OnSpear(false);
    isImmortal = false;
}

// Releases the spear prepared by TrowSpear: the one in the hand is hidden and a separate one under
// the run's root flies at enemySpear, so it does not move with the hero.
void Player::Trow() {
    RemoveSpearBonus();
    AnimationPlayerController* anim = Anim();
    Spear* hand = anim ? anim->spear.Get() : nullptr;
    if (hand) {
        GameObject& handObject = hand->gameObject();
        GameObject* copy = handObject.prefab()
                               ? scene().Instantiate(handObject, handObject.position(),
                                                     handObject.rotation(), RunScope::Root())
                               : nullptr;
        if (!copy) {
            // A hand spear made in code has no template to copy: a bare spear does the flight.
            copy = scene().CreateObject("Spear", RunScope::Root());
            copy->SetPositionAndRotation(handObject.position(), handObject.rotation());
            copy->AddComponent<Spear>().speed = hand->speed;
            Spear::BuildLook(*copy);
        }
        // The hand spear may be inactive, and a copy could take that over.
        copy->SetActive(true);
        if (Spear* flying = copy->GetComponent<Spear>()) flying->Init(enemySpear.Get());
        handObject.SetActive(false);
    }
    // This ends the throw even if there was no hand spear, so the hero does not stay immortal.
    DelayedOwned(0.2f, [this] {
        if (AnimationPlayerController* a = Anim()) a->OnSpear(false);
        isImmortal = false;
    });
}

// ---------------------------------------------------------------- skills

void Player::ApplySkill(ActiveSkillType activeSkillType) {
    // A dead hero stays dead: a skill would switch movement and attacks back on.
    if (isDeath) return;
    LightHaptic();
    AnimationPlayerController* anim = Anim();
    PlayerMoveController* mover = Mover();
    switch (activeSkillType) {
        case ActiveSkillType::Splash:
            // Immortal and unable to move while the animation plays; the delayed call undoes both
            // after 0.9 s. The damage itself is dealt by Splash().
            isImmortal = true;
            if (mover) mover->OffMovingPlayer();
            if (anim) anim->SplashAttack();
            DelayedOwned(0.9f, [this] {
                if (PlayerMoveController* m = Mover()) m->OnMovingPlayer();
                isImmortal = false;
            });
            break;
        case ActiveSkillType::Berserk: {
            Sound(AudioType::Berserk);
            Play(fxBerserk);
            if (anim)
                anim->ChangeSpeedAttack(Balance::GetValueSpeedAttackForBerserk(
                    CurrentSkillLevel(ActiveSkillType::Berserk)));
            const int add = int(CurrentSkillValue(ActiveSkillType::Berserk));
            // A second Berserk while one runs replaces it rather than adding twice.
            if (isBerserk) attack -= berserkAttack;
            // With attack 10 and an addition of 5, attack is 15. A second Berserk adding 8 first
            // goes back to 10 and then to 18, and berserkAttack holds 8, so the end returns
            // exactly to 10.
            attack += add;
            berserkAttack = add;
            isBerserk = true;
            // The speed is set from NormalSpeed rather than raised from its current value, so a
            // repeated Berserk does not make the hero faster each time.
            if (mover) mover->UpdateSpeed(NormalSpeed() + kBerserkSpeedAdd);
            // The earlier timer has to go, or it would end the new Berserk too soon.
            berserk.Kill();
            berserk = Tween::DelayedCall(Balance::durationBerserk, [this] {
                          Stop(fxBerserk);
                          EndBerserkAdditions();
                      }).SetOwner(this);
            break;
        }
        case ActiveSkillType::Earthquake:
            isImmortal = true;
            if (mover) mover->OffMovingPlayer();
            if (anim) anim->EarthquakeAttack();
            DelayedOwned(0.8f, [this] {
                isImmortal = false;
                if (PlayerMoveController* m = Mover()) m->OnMovingPlayer();
            });
            break;
    }
}

void Player::EndBerserkAdditions() {
    // UpdateStats may already have cleared the flag while the timer was running, and StopBerserk
    // is also called when no Berserk is active. In both cases attack and speeds must stay as they
    // are.
    if (!isBerserk) return;
    isBerserk = false;
    if (AnimationPlayerController* anim = Anim()) anim->ChangeSpeedAttack(kBaseSpeedAttack);
    attack -= berserkAttack;
    berserkAttack = 0;
    // Berserk had overwritten the movement speed, so a Flash bonus still active is worked in
    // again. Its factor applies to the stat only: a stat of 4, a factor of 2 and boots of 1 would
    // give 4 * 2 + 1 = 9.
    const float speed = BonusManager::IsActive(BonusType::Flash)
                            ? CurrentStatValue(StatType::SpeedMove) * kFlashFactor +
                                  CurrentEquipValue(ItemInventoryType::Boots)
                            : NormalSpeed();
    if (PlayerMoveController* mover = Mover()) mover->UpdateSpeed(speed);
}

// Ends Berserk early, and may be called at any time. The timer is killed so that it cannot fire
// later into a new Berserk.
void Player::StopBerserk() {
    Stop(fxBerserk);
    berserk.Kill();
    EndBerserkAdditions();
}

// Hits every living enemy within kSplashRadius, with a separate critical roll for each. Critical
// and Power do not stack: a value of 10 becomes 20 with either or both, and only the critical flag
// passed on differs.
void Player::Splash() {
    const float value = CurrentSkillValue(ActiveSkillType::Splash);
    const bool power = BonusManager::IsActive(BonusType::Power);
    ForEachLivingEnemy(gameObject().position(), [&](Enemy& enemy, float d) {
        if (!(d < kSplashRadius)) return;
        const int r = RollCritical();
        if (IsCritical(CriticalChance(), r))
            enemy.ApplyDamage(2.0f * value, true, true);
        else if (power)
            enemy.ApplyDamage(2.0f * value, false, true);
        else
            enemy.ApplyDamage(value, false, true);
    });
}

// Deals no damage itself; each living enemy closer than kEarthquakeRadius gets OnEarthquake and
// handles the effect on its own. The effect plays even when nobody is in range.
void Player::Earthquake() {
    Play(earthquakeFx);
    ForEachLivingEnemy(gameObject().position(), [](Enemy& enemy, float d) {
        if (d < kEarthquakeRadius) enemy.OnEarthquake();
    });
}

}  // namespace vm
