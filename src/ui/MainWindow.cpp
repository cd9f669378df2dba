/*
 * Switches the main screen between its menu look and its run look and passes requests on to the
 * bars and panels it refers to. OnMainMenuUI and OnGameUI are the two ends of the switch: each
 * sets runMode_ and then shows or hides the same set of parts, so a part added to one usually
 * needs its opposite in the other. The end of a menu load brings the menu look back, and OnBack
 * reads runMode_ to choose its action. References are tested before use, so a screen built without
 * some part still works.
 */
#include "ui/MainWindow.h"

#include "dungeon/ManagerDung.h"
#include "platform/camera/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"
#include "player/Player.h"
#include "progression/BonusPanel.h"
#include "progression/SkillPanel.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

namespace vm {
namespace {

// What a run may have left open; none of them belongs over the menu.
constexpr WindowType kRunWindows[] = {WindowType::DefeatWindow,         WindowType::StatisticWindow,
                                      WindowType::FontainWindow,        WindowType::BossWindow,
                                      WindowType::NotEnoughMoneyWindow, WindowType::PauseWindow};

// Alpha alone would leave a hidden group catching touches, so the three values change together.
void SetGroup(CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

}  // namespace

void MainWindow::Awake() {
    Window::Awake();
    RegisterInstance(this);
}

// The order matters: the bars are initialised before ShowWindow shows or hides them, and
// OnStartFirstLvl comes last because it may replace the menu look with the run look.
void MainWindow::Start() {
    if (PanelUpInGame* bar = panelUpInGame.Get()) bar->Init();
    if (PanelUp* bar = panelUp.Get()) bar->Init();
    if (PanelDown* bar = panelDown.Get()) bar->Init();
    ShowWindow();
    backToMenu_ = LoadScreenInGame::OnFinishLoadForMenu().Subscribe([this] { OnBackToMenu(); });
    OnStartFirstLvl();
}

// Showing this window means showing the menu, so a call during a run also ends the run look and
// clears runMode_.
void MainWindow::ShowWindow() {
    Window::ShowWindow();
    OnMainMenuUI();
}

// Leftover run windows are closed first, then the menu parts return, and last the tab bar is put
// on the main tab.
void MainWindow::OnBackToMenu() {
    if (WindowManager* windows = WindowManager::Instance())
        for (WindowType type : kRunWindows) windows->CloseWindow(type);
    ShowWindow();
    if (PanelDown* bar = panelDown.Get()) bar->OnActiveMainWindow();
}

void MainWindow::OnMainMenuUI() {
    runMode_ = false;
    if (MapLevels* map = mapLevels.Get()) map->ShowMap();
    if (SkillPanel* skills = skillPanel.Get()) skills->Hide();
    if (PanelStatistic* stats = panelStatistic.Get()) stats->gameObject().SetActive(false);
    if (GameObject* run = runOnly.Get()) run->SetActive(false);
    if (PanelUpInGame* bar = panelUpInGame.Get()) bar->HidePanel();
    if (PanelDown* bar = panelDown.Get()) bar->ShowPanel();
    if (PanelUp* bar = panelUp.Get()) bar->ShowPanel();
    if (BonusPanel* bonuses = bonusPanel.Get()) bonuses->ResetPanel();
    ShowNavigationButton(false);
    HideIconGal();
}

void MainWindow::OnGameUI() {
    runMode_ = true;
    // The quit dialog belongs to the menu and would go on blocking touches over the run.
    ShowQuitDialog(false);
    if (MapLevels* map = mapLevels.Get()) map->HideMap();
    if (SkillPanel* skills = skillPanel.Get()) skills->Show();
    if (PanelStatistic* stats = panelStatistic.Get()) stats->gameObject().SetActive(true);
    if (GameObject* run = runOnly.Get()) run->SetActive(true);
    if (PanelUpInGame* bar = panelUpInGame.Get()) bar->ShowPanel();
    if (PanelDown* bar = panelDown.Get()) bar->HidePanel();
    if (PanelUp* bar = panelUp.Get()) bar->HidePanel();
    // Level 1 gets no navigation button. The level is read once here, so a later change needs
    // another call to update the button.
    ShowNavigationButton(ManagerDung::CurrentLvl() > 1);
}

void MainWindow::OnStartFirstLvl() {
    // While level 1 is the highest opened level, the player goes straight into it instead of
    // stopping at the menu.
    if (ManagerDung::MaxOpenedLvl() != 1) return;
    // A run already on its way (the desktop's direct start of a level) is left to itself.
    if (WindowManager* windows = WindowManager::Instance())
        if (auto* cover =
                dynamic_cast<LoadScreenInGame*>(windows->Find(WindowType::LoadScreenInGame));
            cover && cover->IsLoading())
            return;
    // The run look is set before the run is started, so the menu is already out of the way when
    // the level begins.
    OnGameUI();
    if (ManagerDung* manager = ManagerDung::Instance()) (void)manager->StartLevelRun(1);
}

// Puts the marker over the hero and starts its bobbing. With no camera or hero it still appears,
// at its last position. It stays on after the bobbing ends, until HideIconGal is called.
void MainWindow::ShowIconGal() {
    GameObject* marker = iconGalForMap.Get();
    const Player* hero = Player::Instance();
    if (!marker) return;
    // The marker is anchored at the bottom left of the 1080-wide reference screen.
    if (Camera* camera = Camera::Main(); camera && hero && camera->viewportSize.x > 0.0f)
        if (auto* rect = marker->GetComponent<RectTransform>()) {
            const Vec3 screen = camera->WorldToScreenPoint(hero->gameObject().position());
            // One factor, taken from the width, serves both axes, and y is flipped to count from
            // the bottom. On a 540x960 viewport the factor is 2, so screen point (270, 240)
            // becomes (540, 1440).
            const float units = 1080.0f / camera->viewportSize.x;
            rect->anchoredPosition = {screen.x * units,
                                      (camera->viewportSize.y - screen.y) * units};
        }
    galIcon_.Kill();
    marker->SetActive(true);
    if (Image* image = iconGalImage.Get()) {
        UiTween::Fade(image, 1.0f, 0.3f);
        if (auto* rect = image->gameObject().GetComponent<RectTransform>()) {
            // The start height is reset because a killed tween may have stopped anywhere between
            // 70 and 110. Ten yoyo loops of 0.4 s last 4 s and, being an even number, end back at
            // 70.
            rect->anchoredPosition = {0.0f, 70.0f};
            galIcon_ = UiTween::AnchorPosY(rect, 110.0f, 0.4f).SetLoops(10, LoopType::Yoyo);
        }
    }
}

void MainWindow::HideIconGal() {
    galIcon_.Kill();
    GameObject* marker = iconGalForMap.Get();
    Image* image = iconGalImage.Get();
    if (!marker || !image) return;
    // The marker is switched off after the fade, since doing it at once would cut the fade short.
    // The Ref covers a marker destroyed during those 0.3 s.
    UiTween::Fade(image, 0.0f, 0.3f).OnComplete([m = Ref<GameObject>(marker)] {
        if (GameObject* o = m.Get()) o->SetActive(false);
    });
}

void MainWindow::ShowNavigationButton(bool isOn) {
    if (GameObject* button = btnNavigation.Get()) button->SetActive(isOn);
}

void MainWindow::InitStatisticPanel(float maxRoom, float maxEnemy, float maxPower, float maxChest) {
    if (PanelStatistic* stats = panelStatistic.Get())
        stats->Init(maxRoom, maxEnemy, maxPower, maxChest);
}

void MainWindow::HideInputBlocker() {
    if (GameObject* blocker = panelBlock.Get()) blocker->SetActive(false);
}

void MainWindow::CountKill() {
    if (PanelStatistic* stats = panelStatistic.Get()) stats->CountKill();
}

void MainWindow::CountChest() {
    if (PanelStatistic* stats = panelStatistic.Get()) stats->CountChest();
}

void MainWindow::OnMainMenu() {
    if (PanelDown* panel = panelDown.Get()) panel->OnMainMenu();
}

void MainWindow::OnMainMenuAfterDamage() {
    if (PanelDown* panel = panelDown.Get()) panel->OnMainMenuAfterDamage();
}

void MainWindow::OnMainMenuAfterInventory() {
    if (PanelDown* panel = panelDown.Get()) panel->OnMainMenuAfterInventory();
}

// Blocks the stats tab alone; UnlockTabs makes it pressable again along with the others.
void MainWindow::LockStatsTab() {
    if (PanelDown* panel = panelDown.Get())
        if (BtnPanel* stats = panel->GetBtnPanel(WindowType::StatWindow)) stats->InteractBtn(false);
}

void MainWindow::UnlockTabs() {
    PanelDown* panel = panelDown.Get();
    if (!panel) return;
    // Undoes the per-button block set through InteractBtn; the bar's own UnlockAllTabs is then
    // called as a separate step.
    for (const Ref<BtnPanel>& tab : panel->btnsPanel)
        if (BtnPanel* b = tab.Get()) b->InteractBtn(true);
    panel->UnlockAllTabs();
}

void MainWindow::OnStatsTutor() {
    if (PanelDown* panel = panelDown.Get()) panel->OnStatsTutor();
}

// Calls the tab's OpenTab directly, so the whole tab sequence runs without a touch on the button.
void MainWindow::PressShopTab() {
    if (PanelDown* panel = panelDown.Get())
        if (BtnPanel* shop = panel->GetBtnPanel(WindowType::Shop)) shop->OpenTab();
}

void MainWindow::CheckDailyScaleForTutor() {
    if (PanelDown* panel = panelDown.Get()) panel->CheckDailyScaleForTutor();
}

void MainWindow::ShowGemCounter(bool isOn) {
    if (PanelRes* gems = panelGem.Get()) {
        gems->gameObject().SetActive(isOn);
        // The value is refreshed on showing, as it may have changed while the counter was hidden.
        if (isOn) gems->UpdateValue();
    }
}

// Handles one layer per press, and the order of the tests is the priority. From the shop tab, the
// first press returns to the main tab, the second opens the quit dialog and the third closes it.
// In a run the press goes to the pause action and the menu steps are not reached.
void MainWindow::OnBack() {
    if (runMode_) {
        if (PanelUpInGame* bar = panelUpInGame.Get()) bar->OnPause();
        return;
    }
    if (IsQuitDialogShown()) {
        ShowQuitDialog(false);
        return;
    }
    PanelDown* bar = panelDown.Get();
    // Without a tab bar there is no tab to return from, so the press goes on to the quit dialog.
    if (bar && bar->currentWindowType != WindowType::MainWindow) {
        bar->OpenTab(WindowType::MainWindow);
        return;
    }
    ShowQuitDialog(true);
}

void MainWindow::ShowQuitDialog(bool isOn) {
    SetGroup(quitDialog.Get(), isOn);
}

bool MainWindow::IsQuitDialogShown() const {
    const CanvasGroup* group = quitDialog.Get();
    // The group itself holds the dialog's state, so there is no separate flag to keep in step.
    // With no dialog the answer is false.
    return group && group->blocksRaycasts;
}

}  // namespace vm
