/*
 * Offers the fountain's heal for free, for an advertisement or for gems, and passes the accepted
 * offer to the stored fountain's HealPlayer. Awake wires the buttons; Init must run before the
 * window opens, as it stores the fountain and picks between the free and advertisement buttons.
 * ShowWindow then settles whether the gem button can be pressed.
 */
#include "hazards/FontainWindow.h"

#include "core/ChildBinding.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "economy/Balance.h"
#include "hazards/Fantain.h"
#include "platform/services/Analytics.h"
#include "platform/store/Store.h"
#include "platform/ui/Controls.h"
#include "services/AdWindow.h"

namespace vm {

namespace {
void LogLevelEvent(const char* name) {
    Analytics::Instance().LogEvent(name, {{"Level", ManagerDung::CurrentLvl()}});
}
void Press(const Ref<Button>& button) {
    if (Button* b = button.Get()) Balance::ScaleClickButton(b->gameObject());
}
void Show(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->gameObject().SetActive(on);
}
}  // namespace

void FontainWindow::Awake() {
    Window::Awake();
    RegisterInstance(this);
    const GameObject& self = gameObject();
    BindChild(self, btnClose, "btnClose");
    BindChild(self, btnWatchForHeal, "btnWatchForHeal");
    BindChild(self, btnBuyForHeal, "btnBuyForHeal");
    BindChild(self, btnFreeHeal, "btnFreeHeal");
    auto bind = [](const Ref<Button>& button, std::function<void()> action) {
        if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
    };
    bind(btnClose, [this] { OnClose(); });
    bind(btnWatchForHeal, [this] { OnWatch(); });
    bind(btnBuyForHeal, [this] { OnBuy(); });
    bind(btnFreeHeal, [this] { OnFree(); });
}

void FontainWindow::Init(Fantain* fountain) {
    currentFantain = fountain;
    // Only the key's presence counts, not its value.
    const bool free = !Store::Get().HasKey(kFirstHealKey);
    Show(btnFreeHeal, free);
    Show(btnWatchForHeal, !free);
}

void FontainWindow::ShowWindow() {
    Analytics::Instance().LogEvent("Show_Fontain_Window");
    GameDataCenter* data = GameDataCenter::Instance();
    // Worked out at each showing because the wallet can change between visits; missing data counts
    // as being unable to pay.
    const bool canPay =
        data && data->resourceData && (*data->resourceData)[ResourceType::Gem] >= kGemPrice;
    if (Button* b = btnBuyForHeal.Get()) b->interactable = canPay;
    Window::ShowWindow();
}

void FontainWindow::OnClose() {
    LogLevelEvent("Close_Fontain_Window");
    HideWindow();
    Press(btnClose);
}

void FontainWindow::OnWatch() {
    LogLevelEvent("Fontain_Heal_For_Watch");
    HideWindow();
    Press(btnWatchForHeal);
    // The heal waits for the advertisement's callback, so currentFantain must still be set by
    // then. Without an AdWindow the press only closes the window.
    if (AdWindow* ads = AdWindow::Instance()) ads->ShowAd(AdType::Rewarded, [this] { Heal(""); });
}

void FontainWindow::OnBuy() {
    // The button is not interactable without the gems; a stray call still pays nothing.
    GameDataCenter* data = GameDataCenter::Instance();
    if (!data || !data->resourceData || (*data->resourceData)[ResourceType::Gem] < kGemPrice)
        return;
    LogLevelEvent("Fontain_Heal_For_Gem");
    HideWindow();
    Press(btnBuyForHeal);
    // Exactly 2 gems pass the check above, since 2 < 2 is false, and leave 0.
    data->resourceData->Remove({ResourceType::Gem, kGemPrice});
    if (Fantain* fountain = currentFantain.Get()) fountain->HealPlayer();
}

void FontainWindow::OnFree() {
    Press(btnFreeHeal);
    LogLevelEvent("Fontain_Heal_Free");
    HideWindow();
    if (Fantain* fountain = currentFantain.Get()) fountain->HealPlayer();
    IKeyValueStore& store = Store::Get();
    // Written only when the free heal is taken, so closing the window or paying gems leaves the
    // free offer standing for the next fountain.
    store.SetInt(kFirstHealKey, 1);
    (void)store.Save();
}

void FontainWindow::Heal(const std::string& /*placement*/) {
    if (Fantain* fountain = currentFantain.Get()) fountain->HealPlayer();
}

}  // namespace vm
