/*
 * Fills one stat row and turns a press on its button into an upgrade or an offer. Init ties the
 * row to a stat's kind and subscribes it to the language, every stat upgrade, this stat's own
 * upgrade and the wallet's gold. Those events lead back to ChangeLocalization and UpdateItem,
 * which look the stat up again through the data center. A press therefore only has to change the
 * stat, and the events redraw the rows. Before Init the lookup gives null and these methods do
 * nothing.
 */
#include "progression/StatUIItem.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "economy/Balance.h"
#include "economy/ResourceData.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/FloatText.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "progression/NotEnoughMoneyWindow.h"
#include "progression/Stat.h"
#include "progression/StatsConfig.h"
#include "ui/PointingFinger.h"
#include "ui/UIConfig.h"
#include "ui/WindowManager.h"

#include <string>

namespace vm {

namespace {

constexpr float kSpeedBase = 5.8f;  // the speed the SpeedMove percentages count from

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

template <class T>
void ShowOf(const Ref<T>& c, bool on) {
    if (T* t = c.Get()) t->gameObject().SetActive(on);
}

void SetText(const Ref<Text>& t, std::string text) {
    if (Text* label = t.Get()) label->SetText(std::move(text));
}

// Builds the rich text "current > next", or "max: current" at the maximum, where the next value is
// left out.
std::string ValueText(StatType type, bool atMax, float v, float n) {
    const bool percent = type == StatType::ChanceBonusPowerForKill || type == StatType::SpeedMove;
    const std::string unit = percent ? "%" : "";
    std::string cur = FloatDefaultText(v), next = FloatDefaultText(n);
    if (type == StatType::SpeedMove) {
        // The share of the speed gained over the base, cut to a whole percent: a speed of 8 gives
        // 1 - 5.8 / 8 = 0.275 and shows 27, and the base speed itself shows 0.
        cur = std::to_string(int((1.0f - kSpeedBase / v) * 100.0f));
        next = std::to_string(int((1.0f - kSpeedBase / n) * 100.0f));
    }
    if (atMax) return "max: <color=#FFF6DF>" + cur + unit + "</color>";
    return "<color=#FFF6DF>" + cur + unit + "</color> > <color=#00BF06>" + next + unit + "</color>";
}

ResourceData* PlayerWallet() {
    GameDataCenter* data = GameDataCenter::Instance();
    return data ? data->resourceData.get() : nullptr;
}

}  // namespace

Stat* StatUIItem::stat() const {
    GameDataCenter* data = GameDataCenter::Instance();
    if (!initialised_ || !data || !data->statsConfig) return nullptr;
    return &data->statsConfig->GetStat(statType_);
}

void StatUIItem::Init(Stat& s) {
    statType_ = s.statType;
    initialised_ = true;
    // A second Init drops the earlier subscriptions, or each event would run its handler twice and
    // the row would still follow the old stat.
    subs_.Clear();
    LocalizationTable& texts = LocalizationTable::Instance();
    subs_ += texts.onLanguageChanged.Subscribe([this](LanguageGame) { ChangeLocalization(); });
    ChangeLocalization();
    if (Image* icon = iconStat.Get()) {
        GameDataCenter* data = GameDataCenter::Instance();
        const UIConfig* config = data ? data->uIConfig.get() : nullptr;
        // Without a config the iterator is only a placeholder, and the test below checks config
        // before it compares the iterator.
        auto it = config ? config->statSprites.find(statType_) : StatSprites::const_iterator();
        icon->sprite = config && it != config->statSprites.end()
                           ? it->second
                           : "Stat_" + std::string(EnumName(statType_));
    }
    SetText(costStat, s.GetCurrentCost().ToString());
    SetText(lvlStat, "Level " + std::to_string(s.GetLvlStat()));
    subs_ += Stat::OnUpgrade.Subscribe([this] { UpdateItem(); });
    // Paid or paid by a video, an upgrade to level 4 ends the step that points at this row.
    subs_ += s.OnUpgradeStat.Subscribe([this] {
        // The level is raised before this event, so GetLvlStat already gives the new one: the
        // upgrade from 3 to 4 hides the finger.
        if (Stat* upgraded = stat(); upgraded && FingerShown() && upgraded->GetLvlStat() >= 4)
            HideFinger();
    });
    // At the maximum there is no price left to compare with the gold, so such a row does not
    // follow the wallet.
    if (ResourceData* wallet = PlayerWallet(); wallet && !s.CheckMaxLvlStat())
        subs_ += wallet->GetResource(ResourceType::Gold).ValueChanged.Subscribe([this] {
            UpdateItem();
        });
    if (Button* b = btnUpgrade.Get()) {
        // Removes every listener on the button, including those added elsewhere, so that a
        // repeated Init does not make one press buy twice.
        b->onClick.RemoveAllListeners();
        Ref<GameObject> self = &b->gameObject();
        b->onClick.AddListener([self] {
            if (GameObject* pressed = self.Get()) Balance::ScaleClickButton(*pressed);
        });
        b->onClick.AddListener([this] { OnUpgradePressed(); });
    }
}

void StatUIItem::ChangeLocalization() {
    Stat* s = stat();
    if (!s) return;
    const LocalizationTable& texts = LocalizationTable::Instance();
    const std::string name(EnumName(statType_));
    SetText(txtBlock, texts.Get("Reach stage") + " " + std::to_string(s->unlockLvl));
    SetText(nameStat, texts.Get("Stat_title_" + name));
    SetText(disStat, texts.Get("Stat_info_" + name));
}

// Goes through three states by the highest opened level. With showlvl 3 and unlockLvl 5, the row
// is covered at level 2, locked at 3 and 4, and open from 5.
void StatUIItem::UpdateItem() {
    Stat* s = stat();
    if (!s) return;
    const int lvl = ManagerDung::MaxOpenedLvl();
    // The covered row returns early and leaves its other parts as they were; the later states set
    // each of them again.
    if (lvl < s->showlvl) {
        Show(blockPanel, true);
        Show(lockPanel, false);
        return;
    }
    const bool locked = lvl < s->unlockLvl;
    Show(lockPanel, locked);
    ShowOf(txtBlock, locked);
    // Under the lock the level and the values mean nothing yet.
    ShowOf(lvlStat, !locked);
    ShowOf(valueTxt, !locked);
    Show(blockPanel, false);
    Show(costPanel, !locked);
    ShowOf(btnUpgrade, !locked);
    ShowOf(disStat, !locked);
    ShowOf(nameStat, !locked);
    ShowOf(iconStat, !locked);
    if (locked) return;
    const bool atMax = s->CheckMaxLvlStat();
    SetText(lvlStat,
            atMax ? LocalizationTable::Instance().Get("Max") : std::to_string(s->GetLvlStat()));
    // The price is coloured against the wallet, which is why a change in gold has to redraw the
    // row.
    if (ResourceData* wallet = PlayerWallet())
        SetText(costStat, s->GetCurrentCost().ToColoredCost(*wallet, false, true));
    // Only the maximum disables the button. It stays pressable when gold is short, because that
    // press opens the offer.
    if (Button* b = btnUpgrade.Get()) b->SetInteractable(!atMax);
    SetText(valueTxt, ValueText(statType_, atMax, s->GetCurrentValueStat(), s->GetNextValueStat()));
    // This has to follow the line above that shows the price panel for every unlocked row.
    if (atMax) Show(costPanel, false);
}

void StatUIItem::OnUpgradePressed() {
    Stat* s = stat();
    if (!s) return;
    // This test looks at gold alone, so the maximum is left to TryUpgradeStat, which then does
    // nothing.
    if (!s->CheckCanUpgrade()) {
        ResourceData* wallet = PlayerWallet();
        const float gold = wallet ? (*wallet)[ResourceType::Gold] : 0.0f;
        const float price = s->GetCurrentCost()[ResourceType::Gold];
        NotEnoughMoneyWindow* offer = NotEnoughMoneyWindow::Instance();
        if (!offer) return;
        // The window is given its stat before it opens. The flag is the negated answer, so true
        // means that no video is offered.
        offer->Init(*s, !NotEnoughMoneyWindow::OffersVideo(gold, price));
        if (WindowManager* windows = WindowManager::Instance())
            (void)windows->OpenWindow(WindowType::NotEnoughMoneyWindow);
        return;
    }
    // No redraw is needed here, since the upgrade raises Stat::OnUpgrade and each initialised row
    // updates itself.
    s->TryUpgradeStat();
}

void StatUIItem::ShowFinger() {
    ShowPointingFinger(finger, fingerMove);
}

void StatUIItem::HideFinger() {
    HidePointingFinger(finger, fingerMove);
}

bool StatUIItem::FingerShown() const {
    return PointingFingerShown(finger);
}

}  // namespace vm
