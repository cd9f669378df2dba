#include "ui/MainWindow.h"

#include "ui/PanelDown.h"

namespace vm {

void MainWindow::OnGameUI() {
    // TODO(MainWindow): hide the level map; show the skill buttons; activate the run counters
    // panel; PanelUpInGame.ShowPanel(); PanelDown.HidePanel(); PanelUp.HidePanel(); show the
    // navigation button only above level 1.
}

void MainWindow::ShowIconGal() {
    // TODO(MainWindow): place the hero marker at the hero's screen position, fade it in over
    // 0.3 s and bob its anchored y from 70 to 110 over 0.4 s, 10 loops yoyo.
}

void MainWindow::HideIconGal() {
    // TODO(MainWindow): kill the marker's tween, fade it out over 0.3 s, then deactivate it.
}

void MainWindow::ShowNavigationButton(bool /*isOn*/) {
    // TODO(MainWindow): show or hide the overview camera's button.
}

void MainWindow::InitStatisticPanel(float /*maxRoom*/, float /*maxEnemy*/, float /*maxPower*/,
                                    float /*maxChest*/) {
    // TODO(MainWindow): statistic panel Init(maxRoom, maxEnemy, maxPower, maxChest).
}

void MainWindow::HideInputBlocker() {
    // TODO(MainWindow): hide the skill lesson's input blocker.
}

void MainWindow::CountKill() {
    // TODO(PanelStatistic): the in-run panel's enemy counter advances by 1.
}

void MainWindow::CountChest() {
    // TODO(PanelStatistic): the in-run panel's chest counter advances by 1.
}

void MainWindow::OnMainMenu() {
    if (PanelDown* panel = PanelDown::Instance()) panel->OnMainMenu();
}

void MainWindow::OnMainMenuAfterDamage() {
    if (PanelDown* panel = PanelDown::Instance()) panel->OnMainMenuAfterDamage();
}

void MainWindow::OnMainMenuAfterInventory() {
    if (PanelDown* panel = PanelDown::Instance()) panel->OnMainMenuAfterInventory();
}

}  // namespace vm
