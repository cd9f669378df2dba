/*
 * Lays out the shop window on the given layer. The backdrop, the titles and the free-coin block
 * are built at once, while the packs are not: the window receives a makePack function and calls it
 * later, once per pack, when its content is there. The builders hand the widgets they create to
 * the FreeCoins and ShopUIItem components, which fill in the texts left empty here.
 */
#include "services/ShopWindowBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/FreeCoins.h"
#include "services/ShopUIItem.h"
#include "services/ShopWindow.h"
#include "ui/UiKit.h"

namespace vm {

namespace {

constexpr Vec2 kPackSize{480, 400};
// Measured down from the top edge. With a height of 400 the first row starts at -680, just below
// the packs' title centred at -620.
constexpr float kPacksTop = -880.0f;  // the first row's centre

// Builds the claim block and links its widgets to the FreeCoins component, then links that
// component to the window, which needs it to refresh the button at each opening.
void BuildFreeCoins(Scene& scene, GameObject* root, ShopWindow& window) {
    const LocalizationTable& texts = LocalizationTable::Instance();
    UiLabel(UiPlaced(scene, root, "FreeTitle", {0.5f, 1.0f}, {900, 70}, {0, -250}),
            texts.Get("UI_Shop_FreeCoins"), 50.0f)
        .color = Rgb(0xffe27a);
    GameObject* block = UiPlaced(scene, root, "FreeCoins", {0.5f, 1.0f}, {1000, 240}, {0, -420});
    auto& coins = block->AddComponent<FreeCoins>();
    Image& panel = UiPicture(block, "Panel");
    panel.type = ImageType::Sliced;
    coins.costPanel = &panel;
    UiPicture(UiPlaced(scene, block, "Icon", {0.0f, 0.5f}, {160, 160}, {120, 0}), "Gift");
    coins.txtTitle =
        &UiLabel(UiPlaced(scene, block, "Title", {0.5f, 0.5f}, {420, 120}, {-60, 0}), "", 56.0f);
    coins.txtTitle->color = Rgb(0x4a3442);
    Button& claim =
        UiButton(scene, block, "Claim", "ButtonGreen", {1.0f, 0.5f}, {300, 140}, {-180, 0});
    coins.btn = &claim;
    coins.txtOnBtn = &UiLabel(UiFill(scene, &claim.gameObject(), "Label"), "", 50.0f);
    GameObject* badge =
        UiPlaced(scene, &claim.gameObject(), "Badge", {1.0f, 1.0f}, {56, 56}, {-12, -12});
    UiPicture(badge, "BadgeDot");
    // The badge hangs on the claim button's corner; FreeCoins gets the object itself, not its
    // picture.
    coins.mensen = badge;
    window.freeCoins = &coins;
}

ShopUIItem& BuildPack(Scene& scene, GameObject* root, std::size_t index) {
    // Even indexes go left, odd ones right. Centres at -255 and 255 with a width of 480 leave a
    // gap of 30 between the columns.
    const float x = index % 2 == 0 ? -255.0f : 255.0f;
    // Integer division gives the row: index 3 is in row 1, at -880 - 430 = -1310. The added 30 is
    // the gap between rows.
    const float y = kPacksTop - float(index / 2) * (kPackSize.y + 30.0f);
    GameObject* o =
        UiPlaced(scene, root, "Pack" + std::to_string(index + 1), {0.5f, 1.0f}, kPackSize, {x, y});
    UiPicture(o, "Panel").type = ImageType::Sliced;
    auto& pack = o->AddComponent<ShopUIItem>();
    GameObject* icon = UiPlaced(scene, o, "Icon", {0.5f, 1.0f}, {150, 150}, {0, -105});
    // A first picture only; the item's Init sets Gold or Scroll by what the pack gives.
    Image& picture = UiPicture(icon, "Gold");
    Text& reward =
        UiLabel(UiPlaced(scene, o, "Reward", {0.5f, 1.0f}, {440, 70}, {0, -215}), "", 46.0f);
    reward.color = Rgb(0xa0561e);
    pack.valueReward = &reward;
    Button& buy = UiButton(scene, o, "Buy", "ButtonGreen", {0.5f, 0.0f}, {320, 120}, {0, 80});
    UiPicture(UiPlaced(scene, &buy.gameObject(), "Gem", {0.0f, 0.5f}, {80, 80}, {65, 0}), "Gem");
    pack.valueCost = &UiLabel(
        UiPlaced(scene, &buy.gameObject(), "Cost", {0.5f, 0.5f}, {200, 100}, {35, 0}), "", 52.0f);
    pack.btn = &buy;
    pack.iconReward = &picture;
    return pack;
}

}  // namespace

Window& BuildShopWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<ShopWindow>();
    GameObject* root = &layer;
    UiPicture(UiFill(scene, root, "Backdrop"), "", Rgb(0x1e1724), /*catchesTouches=*/true);
    BuildFreeCoins(scene, root, window);
    UiLabel(UiPlaced(scene, root, "PacksTitle", {0.5f, 1.0f}, {900, 70}, {0, -620}),
            LocalizationTable::Instance().Get("UI_Shop_Packs"), 50.0f)
        .color = Rgb(0xffe27a);
    // Keeps a reference to the scene and a pointer to the layer's object, so both must outlive
    // every call to makePack.
    window.makePack = [&scene, root](std::size_t index) -> ShopUIItem& {
        return BuildPack(scene, root, index);
    };
    return window;
}

}  // namespace vm
