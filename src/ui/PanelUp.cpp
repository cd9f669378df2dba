/*
 * Drives two top bars, one for the menu and one for a run. Each Init stores the bar's layout
 * position as the place ShowPanel slides back to, so it has to run before the bar is shown or
 * hidden. HidePanel takes the bar to posDown's position: the menu's bar slides there in half a
 * second, the run's bar is put there at once. UpdatePanel dresses the menu's bar for a window from
 * the UIConfig maps, while the run's bar works out on each update whether pausing is allowed.
 */
#include "ui/PanelUp.h"

#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "services/AudioManager.h"
#include "ui/PanelRes.h"
#include "ui/PanelSlide.h"
#include "ui/UIConfig.h"
#include "ui/WindowManager.h"

namespace vm {
namespace {

constexpr float kSlide = 0.5f;

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioType::Button);
}

// A missing rect reads as (0, 0), which the slide or placement then takes as its target.
Vec2 PositionOf(const Ref<RectTransform>& rect) {
    const RectTransform* r = rect.Get();
    return r ? r->anchoredPosition : Vec2(0.0f);
}

}  // namespace

// ------------------------------------------------------------------ PanelUp

void PanelUp::Init() {
    language_ = LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { ChangeLocalization(); });
    if (PanelRes* gold = panelGold.Get()) gold->InitPanel();
    if (auto* rect = gameObject().GetComponent<RectTransform>()) startPos_ = rect->anchoredPosition;
    if (Button* b = btnSetting.Get())
        b->onClick.AddListener([] {
            PlayButtonSound();
            if (WindowManager* windows = WindowManager::Instance())
                windows->OpenWindow(WindowType::SettingWindow);
        });
}

void PanelUp::UpdatePanel(WindowType windowType) {
    const GameDataCenter* data = GameDataCenter::Instance();
    if (data && data->uIConfig) {
        const UIConfig& config = *data->uIConfig;
        // A window type with no entry in a map keeps the icon or title that was there before.
        if (auto it = config.windowSprites.find(windowType); it != config.windowSprites.end())
            if (Image* icon = iconActiveMenu.Get()) icon->sprite = it->second;
        if (auto it = config.namesWindow.find(windowType); it != config.namesWindow.end())
            if (Text* title = txtLevel.Get())
                title->text = LocalizationTable::Instance().Get(it->second);
    }
    const bool main = windowType == WindowType::MainWindow;
    if (Button* b = btnSetting.Get()) b->gameObject().SetActive(main);
    if (PanelRes* gold = panelGold.Get()) {
        gold->gameObject().SetActive(!main);
        // The amount is redrawn as the counter comes into view; until InitPanel has found the
        // resource this does nothing.
        if (!main) gold->UpdateValue();
    }
}

void PanelUp::ChangeLocalization() {
    const GameDataCenter* data = GameDataCenter::Instance();
    if (!data || !data->uIConfig) return;
    auto it = data->uIConfig->namesWindow.find(WindowType::MainWindow);
    if (it != data->uIConfig->namesWindow.end())
        if (Text* title = txtLevel.Get())
            title->text = LocalizationTable::Instance().Get(it->second);
}

void PanelUp::ShowPanel() {
    SlideTo(gameObject().GetComponent<RectTransform>(), startPos_, kSlide);
}

void PanelUp::HidePanel() {
    SlideTo(gameObject().GetComponent<RectTransform>(), PositionOf(posDown), kSlide);
}

// ------------------------------------------------------------------ PanelUpInGame

void PanelUpInGame::Init() {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) startPos_ = rect->anchoredPosition;
    // The layout position must be stored first: HidePanel moves the rect at once, and reading it
    // afterwards would make the hidden place the one ShowPanel returns to.
    HidePanel();
    if (Button* b = btnPause.Get())
        b->onClick.AddListener([self = Ref<PanelUpInGame>(this)] {
            if (PanelUpInGame* bar = self.Get()) bar->OnPause();
        });
}

bool PanelUpInGame::CanPause() const {
    const Player* hero = Player::Instance();
    const ManagerDung* manager = ManagerDung::Instance();
    // A fallen hero's defeat window and a finished level's results are on their way: pausing
    // then would let Home race them.
    return hero && !hero->isDeath && manager && manager->isWorkTimer;
}

void PanelUpInGame::Update() {
    if (Button* b = btnPause.Get()) b->interactable = CanPause();
}

void PanelUpInGame::OnPause() {
    // Asked again at the press, since the hero or the timer may have changed after the last Update
    // set the button.
    if (!CanPause()) return;
    // The time scale stays at 0 until the pause window's Resume or Home sets it back to 1.
    Time::SetTimeScale(0.0f);
    PlayButtonSound();
    if (WindowManager* windows = WindowManager::Instance())
        windows->OpenWindow(WindowType::PauseWindow);
}

void PanelUpInGame::ShowPanel() {
    SlideTo(gameObject().GetComponent<RectTransform>(), startPos_, kSlide);
}

void PanelUpInGame::HidePanel() {
    PlaceAt(gameObject().GetComponent<RectTransform>(), PositionOf(posDown));
}

}  // namespace vm
