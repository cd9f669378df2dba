/*
 * Invites the player to the partner game. Each finished load into the menu calls ShowOrviaWindow,
 * which decides whether to call ShowWindow; the window's own buttons log their press and call
 * HideWindow. ShowWindow and HideWindow update isShow along with the base window.
 */
#include "services/OrviaWindow.h"

#include "core/Seam.h"
#include "core/ServiceLinks.h"
#include "economy/Balance.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/device/Device.h"
#include "platform/ui/Controls.h"
#include "services/PartnerGame.h"
#include "ui/LoadScreenInGame.h"

namespace vm {

void OrviaWindow::Start() {
    backToMenu_ = LoadScreenInGame::OnFinishLoadForMenu().Subscribe([this] { ShowOrviaWindow(); });
    if (Button* ok = btnOk.Get())
        ok->onClick.AddListener([this] {
            Analytics::Instance().LogEvent("Click_On_Orvia_Adventure_Window");
            OpenLink();
            HideWindow();
            if (Button* b = btnOk.Get()) Balance::ScaleClickButton(b->gameObject());
        });
    if (Button* close = btnClose.Get())
        close->onClick.AddListener([this] {
            Analytics::Instance().LogEvent("Close_Orvia_Adventure_Window");
            HideWindow();
            if (Button* b = btnClose.Get()) Balance::ScaleClickButton(b->gameObject());
        });
}

void OrviaWindow::ShowOrviaWindow() {
    ServiceLinks* world = Seam<ServiceLinks>::Get();
    if (!world || IsPartnerGameInstalled()) return;
    const int maxOpened = world->MaxOpenedLvl();
    // Highest opened 7 shows it whatever the current level, and 8 not at all. At 9 or more the
    // current level decides: 9 with current level 6 shows it, 9 with 7 does not.
    if (maxOpened == 7 || (maxOpened >= 9 && world->CurrentLvl() % 3 == 0)) ShowWindow();
}

void OrviaWindow::ShowWindow() {
    // Logged here rather than in ShowOrviaWindow, so a direct call is counted as well.
    Analytics::Instance().LogEvent("Show_Orvia_Adventure_Window");
    Window::ShowWindow();
    isShow = true;
}

void OrviaWindow::HideWindow() {
    isShow = false;
    Window::HideWindow();
}

void OrviaWindow::OpenLink() {
    (void)Device::Get().OpenAddress(url);
}

}  // namespace vm
