#pragma once
// ShopWindow: the shop (window kind Shop): the free-coin block and the gem packs. Opening it
// fixes the free coins' reward for this visit.

#include "platform/engine/Ref.h"
#include "ui/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace vm {

class FreeCoins;
class ShopUIItem;
struct ShopPacks;

class ShopWindow : public Window {
  public:
    Ref<FreeCoins> freeCoins;
    // The packs to show (the shop's content), and the pack template that lays one out at its
    // place in the list; both set when the main scene is built.
    std::shared_ptr<const ShopPacks> packs;
    std::function<ShopUIItem&(std::size_t index)> makePack;
    std::vector<Ref<ShopUIItem>> items;

    void Start() override;
    void ShowWindow() override;
    // Opened with the flag (run or menu), it shows the same way.
    void ShowWindow(bool) override { ShowWindow(); }

  private:
    void BuildPacks();
};

}  // namespace vm
