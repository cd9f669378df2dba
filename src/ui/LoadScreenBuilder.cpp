/*
 * Builds the loading cover under the given layer and hands its slider to the LoadScreenInGame
 * window, which moves it while a load runs. The window is returned without being shown.
 */
#include "ui/LoadScreenBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/LoadScreenInGame.h"
#include "ui/UiKit.h"

namespace vm {

Window& BuildLoadScreenWindow(Scene& scene, GameObject& layer) {
    auto& window = layer.AddComponent<LoadScreenInGame>();
    GameObject* root = &layer;
    GameObject* back = UiFill(scene, root, "Backdrop");
    // The backdrop catches touches so that nothing beneath the cover can be pressed while a load
    // is running.
    UiPicture(back, "", Rgb(0x1e1724), /*catchesTouches=*/true);

    UiPicture(UiPlaced(scene, root, "Icon", {0.5f, 0.5f}, {220, 220}, {0, 160}), "Gem");

    GameObject* bar = UiPlaced(scene, root, "ProgressBar", {0.5f, 0.5f}, {760, 64}, {0, -80});
    Image& barBack = UiPicture(bar, "BarBack", Vec4(1.0f), true);
    barBack.type = ImageType::Sliced;
    GameObject* fill = UiRect(scene, bar, "Fill");
    auto& fillRect = *fill->GetComponent<RectTransform>();
    fillRect.Stretch({6, 6}, {6, 6});
    Image& fillImage = UiPicture(fill, "BarFill", Rgb(0xffc83d));
    fillImage.type = ImageType::Sliced;
    auto& slider = bar->AddComponent<Slider>();
    slider.interactable = false;  // it shows progress; the player does not drag it
    // The slider sits on the bar and drives the fill through this rect, so the fill must be a
    // child of the bar.
    slider.fillRect = &fillRect;
    // The window sets its progress through this reference; without it the timing would still run,
    // but the bar would not move.
    window.progressBar = &slider;
    return window;
}

}  // namespace vm
