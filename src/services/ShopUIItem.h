#pragma once
// ShopUIItem: one pack of the shop: its price in gems and what it gives (gold or scrolls). A
// press buys it when the wallet holds the gems, else only plays the button sound; either way
// the pack event is sent, with "Success" 1 or 0 so refused presses are told apart.

#include "economy/Cost.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Button;
class Image;
class Text;

class ShopUIItem : public Component {
  public:
    Ref<Button> btn;
    Ref<Text> valueReward, valueCost;
    Ref<Image> iconReward;  // the gold or the scroll, by what the pack gives
    Cost costItem;          // gems
    Cost rewardItem;        // gold or scrolls

    void Start() override { Init(); }
    // The labels and the press.
    void Init();
    // Pays and gives the pack when the gems cover it; true when it did.
    bool CompleteBuy();
    void OnPressed();

    bool GivesGold() const { return rewardItem.GetResources().Contains(ResourceType::Gold); }

  private:
    bool wired_ = false;
};

}  // namespace vm
