/*
 * Drives one level button in the menu. Init binds it to a level record, and from then on a
 * completed level refreshes its stars and its locked, next or passed look. Both are worked out
 * afresh from the record and the highest opened level, so the refreshes can be repeated freely. A
 * click either starts the run or is passed to the menu.
 */
#include "dungeon/LevelUIItem.h"

#include "core/MenuShell.h"
#include "core/Seam.h"
#include "dungeon/ManagerDung.h"
#include "economy/Balance.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "progression/QuestManager.h"
#include "services/AudioManager.h"

#include <string>

namespace vm {
namespace {

void Show(const Ref<Image>& image, bool on) {
    if (Image* i = image.Get()) i->gameObject().SetActive(on);
}

}  // namespace

void LevelUIItem::Init(DungPtr level) {
    dung = std::move(level);
    completed_ = ManagerDung::OnCompleteLvl.Subscribe([this] {
        UpdateStars();
        UpdateItem();
    });
    // Init may run again with another level; the flag keeps a single listener, so one click does
    // not start two runs. The listener reads the current level when clicked.
    if (Button* b = btn.Get(); b && !clickBound_) {
        clickBound_ = true;
        b->onClick.AddListener([self = Ref<LevelUIItem>(this)] {
            if (LevelUIItem* item = self.Get()) item->OnClick();
        });
    }
    if (Text* t = numberTxt.Get(); t && dung) t->text = std::to_string(dung->lvlnumber);
    UpdateStars();
    UpdateItem();
}

void LevelUIItem::UpdateStars() {
    if (!dung) return;
    const int earned = dung->stars.Value();
    // With 2 stars earned, images 0 and 1 turn white and the rest take the locked colour.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].Get())
            star->color = int(i) < earned ? colors::kWhite : colorlock;
}

void LevelUIItem::UpdateItem() {
    if (!dung) return;
    const int highest = ManagerDung::MaxOpenedLvl();
    const int n = dung->lvlnumber;
    // Levels 5, 10, 15 and so on show neither the block panel nor the light, but are still
    // disabled while locked.
    const bool bossGate = n % 5 == 0;
    // With level 7 the highest opened, 3 is Passed, 7 is Next and 8 is Locked.
    state_ = n > highest ? State::Locked : n == highest ? State::Next : State::Passed;
    Show(blockPanel, state_ == State::Locked && !bossGate);
    if (Button* b = btn.Get()) b->interactable = state_ != State::Locked;
    glowing_ = state_ == State::Next;
    Show(glow, glowing_);
    // The glow loops without end, so the old tween must go before another starts on the same
    // image.
    glowT_.Kill();
    if (Image* g = glow.Get(); g && glowing_) {
        g->gameObject().SetLocalScale(Vec3(1.0f));
        glowT_ =
            Tween::Scale(&g->gameObject(), 1.15f, 0.8f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    }
    Show(lightItem, state_ == State::Next && !bossGate);
    if (state_ == State::Passed) {
        galT_.Kill();
        if (RectTransform* marker = galIcon.Get()) marker->gameObject().SetActive(false);
    }
}

void LevelUIItem::ScaleLvl() {
    RectTransform* marker = galIcon.Get();
    if (!marker) return;
    marker->gameObject().SetActive(true);
    galT_.Kill();
    marker->anchoredPosition = {0.0f, 160.0f};
    // Fifty half-swings of 0.5 s last 25 s, and the even count leaves the marker back at 160.
    galT_ = UiTween::AnchorPosY(marker, 200.0f, 0.5f).SetLoops(50, LoopType::Yoyo);
}

void LevelUIItem::OnClick() {
    Balance::ScaleClickButton(gameObject());
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
    if (!dung) return;
    const int highest = ManagerDung::MaxOpenedLvl();
    const QuestManager* quests = QuestManager::Instance();
    // While this holds, a click on any unlocked level goes to the menu and no run starts,
    // whichever level was chosen.
    if (quests && quests->CheckMensen() && highest >= 5 && highest <= 14) {
        if (MenuShell* menu = Seam<MenuShell>::Get()) menu->CheckDailyScaleForTutor();
        return;
    }
    if (ManagerDung* manager = ManagerDung::Instance())
        (void)manager->StartLevelRun(dung->lvlnumber);
}

}  // namespace vm
