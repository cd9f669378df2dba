/*
 * Puts together the screens shown while the main scene does not exist yet, and hands the loader
 * everything it needs. The loading screen and the consent window each get a canvas layer under one
 * root; the loader is made last, because it refers to both. Control then passes to the loader's
 * Start, or to the consent window through the callback set at the end.
 */
#include "platform/engine/Scene.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/store/Store.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "root/Game.h"
#include "root/SceneLoader.h"
#include "ui/PrivacyPolicyBuilder.h"
#include "ui/PrivacyPolicyWindow.h"
#include "ui/UiKit.h"

namespace vm {
namespace {

// Above every window of the main scene, which is built underneath.
constexpr int kLoadScreenOrder = 300;
// Higher than the loading screen, so the consent window is drawn over it.
constexpr int kConsentOrder = 310;

GameObject* Layer(Scene& scene, GameObject* parent, const char* name, int order) {
    GameObject* layer = scene.CreateObject(name, parent);
    layer->AddComponent<Canvas>().sortingOrder = order;
    layer->AddComponent<CanvasScaler>();
    layer->AddComponent<CanvasGroup>();
    layer->AddComponent<GraphicRaycaster>();
    return layer;
}

LoadScreenWindow& BuildLoadScreen(Scene& scene, GameObject* layer) {
    auto& screen = layer->AddComponent<LoadScreenWindow>();
    UiPicture(UiFill(scene, layer, "Backdrop"), "", Rgb(0x1e1724), true);
    UiPicture(UiPlaced(scene, layer, "Icon", {0.5f, 0.5f}, {260, 260}, {0, 200}), "ConsentShield");
    GameObject* bar = UiPlaced(scene, layer, "ProgressBar", {0.5f, 0.5f}, {760, 64}, {0, -80});
    UiPicture(bar, "BarBack", Vec4(1.0f), true).type = ImageType::Sliced;
    GameObject* fill = UiRect(scene, bar, "Fill");
    auto& fillRect = *fill->GetComponent<RectTransform>();
    // The 6 unit inset on every side keeps the fill inside the bar's frame.
    fillRect.Stretch({6, 6}, {6, 6});
    UiPicture(fill, "BarFill", Rgb(0xffc83d)).type = ImageType::Sliced;
    auto& slider = bar->AddComponent<Slider>();
    // The slider only displays progress; the player cannot drag it.
    slider.interactable = false;
    slider.fillRect = &fillRect;
    screen.progressBar = &slider;
    screen.RefreshValue(0.0f);
    return screen;
}

}  // namespace

SceneLoader& BuildStartScene(Scene& scene, const GameConfigAssets& assets) {
    // The texts of the start screens follow the stored language from the first frame (the
    // choice itself belongs to the main scene's Localization).
    LocalizationTable::Instance().SetLanguage(
        LocalizationTable::LanguageFromStored(Store::Get().GetInt("languageGame", 0)).language);
    GameObject* root = scene.CreateObject("StartScene");
    GameObject* camera = scene.CreateObject("CameraUI", root);
    LoadScreenWindow& screen =
        BuildLoadScreen(scene, Layer(scene, root, "LoadScreen", kLoadScreenOrder));
    PrivacyPolicyWindow& consent =
        BuildPrivacyPolicyWindow(scene, *Layer(scene, root, "PrivacyPolicy", kConsentOrder));
    // Starts hidden; the loader shows it only if the stored agreement is missing.
    consent.HideWindow();
    auto& loader = scene.CreateObject("SceneLoader", root)->AddComponent<SceneLoader>();
    loader.cameraUI = camera;
    loader.privacyPolicyWindow = &consent;
    loader.loadLevelWindow = &screen;
    // The stages are only stored here. The loader runs them later, one at a time, after the start
    // screens are in place.
    loader.mainScene = MainSceneStages(scene, assets);
    // Agreeing starts the load through a Ref, so the window may outlive the loader without calling
    // into a destroyed object.
    consent.loadGame = [ref = Ref<SceneLoader>(&loader)] {
        if (SceneLoader* l = ref.Get()) l->LoadGame();
    };
    return loader;
}

}  // namespace vm
