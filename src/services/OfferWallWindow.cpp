/*
 * Shows itself on a return to the menu and leads to the quests tab. The conditions sit in
 * ShowWindow itself, so a direct call passes the same test as the menu subscription.
 */
#include "services/OfferWallWindow.h"

#include "core/Seam.h"
#include "core/ServiceLinks.h"
#include "economy/Balance.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Store.h"
#include "platform/ui/Controls.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

namespace vm {

void OfferWallWindow::Start() {
    backToMenu_ = LoadScreenInGame::OnFinishLoadForMenu().Subscribe([this] { ShowWindow(); });
    if (Button* go = toBuyBtn.Get())
        go->onClick.AddListener([this] {
            HideWindow();
            WindowManager::OnTabPressRequested.Raise(WindowType::ProgressMap);
        });
    if (Button* close = btnClose.Get())
        close->onClick.AddListener([this] {
            HideWindow();
            if (Button* b = btnClose.Get()) Balance::ScaleClickButton(b->gameObject());
        });
}

void OfferWallWindow::ShowWindow() {
    IKeyValueStore& store = Store::Get();
    ServiceLinks* world = Seam<ServiceLinks>::Get();
    // The level must be exactly 6: at 5 nothing is stored and a later return can still show the
    // window, while at 7 it stays closed.
    if (store.HasKey(kShownKey) || !world || world->MaxOpenedLvl() != 6) return;
    store.SetInt(kShownKey, 1);
    (void)store.Save();
    Window::ShowWindow();
}

}  // namespace vm
