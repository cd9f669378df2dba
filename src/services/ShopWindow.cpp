/*
 * Fills the shop with one item per content pack, at Start or at the first opening, whichever comes
 * first.
 */
#include "services/ShopWindow.h"

#include "services/FreeCoins.h"
#include "services/ShopPacks.h"
#include "services/ShopUIItem.h"

namespace vm {

void ShopWindow::Start() {
    BuildPacks();
}

void ShopWindow::BuildPacks() {
    // Builds once; with the packs or the template still unset it does nothing, and a later call
    // can try again.
    if (!items.empty() || !packs || !makePack) return;
    for (std::size_t i = 0; i < packs->packs.size(); ++i) {
        ShopUIItem& item = makePack(i);
        item.costItem = packs->packs[i].costItem;
        item.rewardItem = packs->packs[i].rewardItem;
        // The labels are written from the costs, so this must follow the two copies above.
        item.Init();
        items.push_back(&item);
    }
}

void ShopWindow::ShowWindow() {
    BuildPacks();
    if (FreeCoins* coins = freeCoins.Get()) coins->InitBtn();
    Window::ShowWindow();
}

}  // namespace vm
