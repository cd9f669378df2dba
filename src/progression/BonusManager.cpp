/*
 * Turns pickups into effects on the hero and ends those effects again. TakeBonus pays gold at
 * once, or applies what its kind does, appends an entry to activeBonuses and tells the panel;
 * Update counts the entries down and erases the finished ones. An entry reverts its own effect in
 * OffBonus, which calls back into CountOthers and ScaleHeroModel here. RemoveBonus skips that
 * undo, while ResetBonuses runs it for the whole list.
 */
#include "progression/BonusManager.h"

#include "core/FloatExtension.h"
#include "core/GameDataCenter.h"
#include "core/GameDataQueries.h"
#include "dungeon/ManagerDung.h"
#include "economy/Cost.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "player/AnimationPlayerController.h"
#include "player/FloatTextManager.h"
#include "player/HeroModelManager.h"
#include "player/Player.h"
#include "player/PlayerMoveController.h"
#include "player/UIPanel.h"
#include "progression/BonusPanel.h"

namespace vm {

namespace {
void PlayFx(const Ref<ParticleEffect>& fx) {
    if (ParticleEffect* p = fx.Get()) p->Play();
}
}  // namespace

void BonusManager::Awake() {
    RegisterInstance(this);
    if (!bonusConfig) {
        if (GameDataCenter* data = GameDataCenter::Instance()) bonusConfig = data->bonusConfig;
    }
    if (!bonusConfig) {
        // If this load fails too, bonusConfig stays null: TimeOf then returns 0, and a timed bonus
        // taken in that state ends on the next Update.
        auto loaded = LoadBonusConfig();
        if (loaded)
            bonusConfig = loaded.value();
        else
            for (const std::string& e : loaded.errors()) Log::Error("{}", e);
    }
}

void BonusManager::Update() {
    const float dt = Time::DeltaTime();
    for (std::size_t i = 0; i < activeBonuses.size();) {
        Bonus* bonus = activeBonuses[i].get();
        // Proccess may call OffBonus, which counts the entries in this list, so the erase has to
        // wait until it returns. The erase destroys the bonus and moves the next one to index i,
        // which is why i advances only in the other branch.
        if (bonus->Proccess(dt)) {
            // Entries of one kind share one duration, so the entry that ran out is the oldest
            // of its kind; it is the one removed.
            activeBonuses.erase(activeBonuses.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

float BonusManager::TimeOf(BonusType type) const {
    return bonusConfig ? bonusConfig->TimeOf(type) : 0.0f;
}

void BonusManager::TakeBonus(BonusType bonusType) {
    // Counted before the switch, so gold pickups are included although they create no entry.
    if (ManagerDung* dung = ManagerDung::Instance()) ++dung->takedBonuses;
    Player* hero = Player::Instance();
    switch (bonusType) {
        case BonusType::Gold: {
            const float amount = CalculateGoldBonus();
            if (GameDataCenter* data = GameDataCenter::Instance(); data && data->resourceData)
                data->resourceData->Add({ResourceType::Gold, amount});
            ShowGold(amount, ResourceType::Gold);
            // Returns instead of breaking, because gold has no duration and must not take a panel
            // slot.
            return;
        }
        case BonusType::Spear:
            activeBonuses.push_back(std::make_unique<Bonus>(BonusType::Spear));
            if (hero) hero->EquipSpear();
            break;
        case BonusType::Flash:
            activeBonuses.push_back(std::make_unique<SpeedBonus>(TimeOf(BonusType::Flash)));
            if (hero) PlayFx(hero->speedBonusFx);
            // Computed from the stat and not from the current speed, so a second Flash does not
            // compound the factor. Only the stat is multiplied: a stat of 10 with boots worth 2
            // gives 10 * 1.3 + 2 = 15.
            if (PlayerMoveController* mover = PlayerMoveController::Instance())
                mover->UpdateSpeed(CurrentStatValue(StatType::SpeedMove) * kFlashFactor +
                                   CurrentEquipValue(ItemInventoryType::Boots));
            break;
        case BonusType::Power: {
            const int attack = hero ? hero->attack : 0;
            // Twice the current attack, but at least kMinPowerAdd: attack 10 adds 20, while attack
            // 2 would add 4 and gets 5. The current attack includes any Power still running, so a
            // second pickup at 30 adds 60.
            int add = int(2.0f * float(attack));
            if (add <= kMinPowerAdd) add = kMinPowerAdd;
            if (hero) {
                hero->attack += add;
                if (UIPanel* panel = hero->uiPanel.Get()) {
                    panel->UpdateHpBar(hero->hp);
                    panel->ScaleUI();
                }
            }
            ScaleHeroModel(kPowerScale);
            // The entry keeps the exact amount added, since OffBonus could not work it out again
            // from an attack that has changed meanwhile.
            activeBonuses.push_back(std::make_unique<PowerBonus>(TimeOf(BonusType::Power), add));
            break;
        }
        case BonusType::Midas:
            activeBonuses.push_back(std::make_unique<MidasBonus>(TimeOf(BonusType::Midas)));
            break;
        case BonusType::ChanceBonus:
            if (hero) PlayFx(hero->luckyEffect);
            activeBonuses.push_back(std::make_unique<ChanceBonus>(TimeOf(BonusType::ChanceBonus)));
            break;
        default:
            return;
    }
    if (BonusPanel* panel = BonusPanel::Instance()) panel->TakeBonus(bonusType);
}

void BonusManager::ScaleHeroModel(float scale) {
    Player* hero = Player::Instance();
    GameObject* model = hero ? hero->model.Get() : nullptr;
    if (!model) return;
    TweenHandle t = Tween::Scale(model, scale, kPowerScaleTime);
    if (scaleLerp.keys().empty())
        t.SetEase(Ease::Linear);
    else
        t.SetEase(scaleLerp);
}

bool BonusManager::CheckActiveBonus(BonusType bonusType) const {
    return Count(bonusType) > 0;
}

int BonusManager::Count(BonusType bonusType) const {
    int n = 0;
    for (const auto& b : activeBonuses)
        if (b->bonusType == bonusType) ++n;
    return n;
}

// Leaves out one entry by address, not by kind, so that a bonus that is ending but still listed
// can ask whether another of its kind remains.
int BonusManager::CountOthers(BonusType bonusType, const Bonus* except) const {
    int n = 0;
    for (const auto& b : activeBonuses)
        if (b->bonusType == bonusType && b.get() != except) ++n;
    return n;
}

// New entries go to the back, so the first match is the one taken earliest. With two spears held,
// one call leaves the other active.
void BonusManager::RemoveBonus(BonusType bonusType) {
    for (auto it = activeBonuses.begin(); it != activeBonuses.end(); ++it) {
        if ((*it)->bonusType == bonusType) {
            activeBonuses.erase(it);
            return;
        }
    }
}

void BonusManager::ResetBonuses() {
    // Out of the list first, so each entry's undo sees the others already gone.
    std::vector<std::unique_ptr<Bonus>> ending = std::move(activeBonuses);
    activeBonuses.clear();
    // With the list already empty, CountOthers returns 0 for each Flash entry, so none of them
    // skips restoring the speed on account of another that is also ending.
    for (auto& bonus : ending) bonus->OffBonus();
    Player* hero = Player::Instance();
    HeroModelManager* models = hero ? hero->heroModelManager.Get() : nullptr;
    // The spear is a plain Bonus whose OffBonus does nothing, so its animation state has to be
    // cleared here.
    if (AnimationPlayerController* anim = models ? models->currentModel.Get() : nullptr)
        anim->OnSpear(false);
}

float BonusManager::CalculateGoldBonus() const {
    GameDataCenter* data = GameDataCenter::Instance();
    float sum = 0.0f;
    if (data && data->statsConfig) {
        for (StatType type : kStatTypes) {
            const Cost cost = data->statsConfig->GetCurrentCost(type);
            // A stat whose current price has no Gold part adds nothing to the sum.
            if (const float* gold = cost.GetResources().Find(ResourceType::Gold)) sum += *gold;
        }
    }
    // The 50 is a floor, also paid when there is no stats configuration. A sum of 1400 gives 10 +
    // 50 = 60, and a sum of 7000 gives 100.
    return sum * 50.0f / 7000.0f + 50.0f;
}

std::string BonusManager::GoldText(float value, ResourceType resourceType) {
    return " <color=white>+" + FloatExtension::Format(value) + "</color>" +
           ResourceIconTag(resourceType);
}

void BonusManager::ShowGold(float value, ResourceType resourceType) {
    Player* hero = Player::Instance();
    if (!hero) return;
    const Vec3 at =
        hero->gameObject().position() + Vec3(float(Random::General().Range(-1, 2)), 2.0f, 0.0f);
    FloatTextManager::Spawn(NumberType::Other, 1.0f, at, GoldText(value, resourceType));
}

std::string BonusManager::BonusName(BonusType bonusType) {
    const BonusManager* bonuses = Instance();
    const BonusConfig* config = bonuses ? bonuses->Config() : nullptr;
    return config ? config->Get(bonusType).name : std::string(EnumName(bonusType));
}

}  // namespace vm
