/*
 * Places and runs the level map. InitItems binds levels to buttons by index; ShowMap then starts
 * the marker or the finger, makes the canvas group visible and responsive, and scrolls to the
 * highest opened level. MapLayout holds the arithmetic shared by scroll and buttons, so FocusY and
 * ButtonCentre must change together.
 */
#include "dungeon/MapLevels.h"

#include "dungeon/ManagerDung.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace vm {

float MapLayout::FocusY(int lvl) {
    // Level 5 gives 4125; level 6 gives 4125 - 6 * 86.03, about 3608.8.
    return lvl <= 5 ? kTopForFirstLevels : float(lvl) * -kStep + kTopForFirstLevels;
}

float MapLayout::ContentHeight(float viewHeight) {
    return kTopForFirstLevels + viewHeight;
}

Vec2 MapLayout::ButtonCentre(int lvl, float viewHeight) {
    // The viewport's centre lies viewHeight / 2 below its top, which the content's top passes
    // by FocusY: there the button sits. Levels up to 5 share one focus (the bottom of the
    // scroll), so they spread over the lower half of that view instead.
    auto centred = [&](int l) {
        return float(l) * -kStep + kTopForFirstLevels + viewHeight * 0.5f;
    };
    float fromTop = centred(lvl);
    if (lvl < kFirstFocused) {
        const float bottom = kTopForFirstLevels + viewHeight - kBottomMargin;
        const float spacing = (bottom - centred(kFirstFocused)) / float(kFirstFocused);
        fromTop = centred(kFirstFocused) + float(kFirstFocused - lvl) * spacing;
    }
    static constexpr float kWinding[4] = {-160.0f, 0.0f, 160.0f, 0.0f};
    // Subtracting kContentX cancels the content's shift, so the path winds around the viewport's
    // centre: level 6 has lvl % 4 = 2 and gets x = 400 + 160 = 560.
    return {-kContentX + kWinding[lvl % 4], -fromTop};
}

void MapLevels::InitItems(const std::vector<DungPtr>& dungs) {
    for (std::size_t i = 0; i < levelUIItems.size(); ++i) {
        LevelUIItem* item = levelUIItems[i].Get();
        if (!item) continue;
        const bool hasLevel = i < dungs.size() && dungs[i];
        item->gameObject().SetActive(hasLevel);
        if (hasLevel) item->Init(dungs[i]);
    }
}

void MapLevels::ShowMap() {
    const int highest = ManagerDung::MaxOpenedLvl();
    // Tested before ShowTutor, which writes the key; the other way round, finger and marker would
    // start on the same showing.
    if (Store::Get().HasKey(kTutorKey))
        if (LevelUIItem* next = ItemOf(highest)) next->ScaleLvl();
    ShowTutor();
    if (CanvasGroup* group = mapWindow.Get()) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    Focus(highest);
}

void MapLevels::HideMap() {
    if (CanvasGroup* group = mapWindow.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

bool MapLevels::IsShown() const {
    const CanvasGroup* group = mapWindow.Get();
    return group && group->alpha > 0.0f && group->blocksRaycasts;
}

void MapLevels::Focus(int lvl) {
    if (RectTransform* content = scroll.Get())
        content->anchoredPosition = {MapLayout::kContentX, MapLayout::FocusY(lvl)};
}

void MapLevels::ShowTutor() {
    if (ManagerDung::MaxOpenedLvl() != 2 || Store::Get().HasKey(kTutorKey)) return;
    RectTransform* hand = finger.Get();
    // Leaves before the key is written, so without a finger the tutorial stays due.
    if (!hand) return;
    fingetTween_.Kill();
    hand->gameObject().SetActive(true);
    Store::Get().SetInt(kTutorKey, 1);
    (void)Store::Get().Save();
    fingetTween_ = UiTween::AnchorPosY(hand, 150.0f, 0.4f).SetLoops(40, LoopType::Yoyo);
    fingerHide_.Kill();
    // 40 loops of 0.4 s last 16 s, the same as this delay; change them together. The Ref is
    // resolved when the call fires, so a finger gone by then is skipped.
    fingerHide_ = Tween::DelayedCall(16.0f, [hand = Ref<RectTransform>(hand)] {
                      if (RectTransform* h = hand.Get()) h->gameObject().SetActive(false);
                  }).SetOwner(this);
}

LevelUIItem* MapLevels::ItemOf(int lvl) const {
    for (const Ref<LevelUIItem>& ref : levelUIItems)
        if (LevelUIItem* item = ref.Get(); item && item->dung && item->dung->lvlnumber == lvl)
            return item;
    return nullptr;
}

}  // namespace vm
