#pragma once
// NotEnoughMoneyWindow: the offer shown when a stat's upgrade is pressed without the gold for
// it (window kind NotEnoughMoneyWindow). Exactly one choice shows: watch a rewarded video for
// the upgrade (the player pays what gold they hold), or go to the shop.
//
// The video's reward upgrades the stat remembered when the request was made, once per request;
// a stat already at its maximum is left alone. The last one created is Instance().

#include "core/SingleInstance.h"
#include "platform/engine/Ref.h"
#include "progression/StatType.h"
#include "ui/Window.h"

#include <optional>

namespace vm {

class Button;
class Stat;
class Text;

class NotEnoughMoneyWindow : public Window, public KeepLastInstance<NotEnoughMoneyWindow> {
  public:
    // The video is offered when gold covers at least 30 % of the price and lies in (70, 3000).
    static bool OffersVideo(float gold, float price) {
        return gold >= 0.3f * price && gold > 70.0f && gold < 3000.0f;
    }

    Ref<Button> btnClose, btnGoToShop, btnWatch;
    Ref<Text> txtGoToWatch, txtGoToShop;
    bool isShow = false;
    std::optional<StatType> statCurrent;

    void Awake() override;
    void Start() override;

    // Remembers the stat; shows the shop pair when `conditionGoToShop`, else the video pair.
    void Init(const Stat& stat, bool conditionGoToShop);
    void ShowWindow() override;
    // Opened with the flag (run or menu), it shows the same way.
    void ShowWindow(bool) override { ShowWindow(); }
    void HideWindow() override;
    // The video's reward: the stat's upgrade without the price check, nothing at its maximum.
    void Upgrade(StatType stat);

    void OnWatchPressed();
    void OnGoToShopPressed();
    void OnClosePressed();
};

}  // namespace vm
