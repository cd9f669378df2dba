/*
 * Assembles the main scene in three ordered stages: managers and services, then windows, then the
 * hero with the run's screen parts and cameras. Each stage is a closure, so a caller can spread
 * them over frames or run them in one go. Later stages find earlier results through a small shared
 * record or through the instances already created.
 */
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Scene.h"
#include "player/CameraRigBuilder.h"
#include "player/HeroBuilder.h"
#include "player/HeroPreviewBuilder.h"
#include "progression/BonusManager.h"
#include "progression/BonusPanel.h"
#include "progression/QuestManager.h"
#include "progression/SkillPanel.h"
#include "root/Game.h"
#include "root/GameSeams.h"
#include "root/GameWindows.h"
#include "root/HeroComponents.h"
#include "root/RunHudBuilder.h"
#include "services/AdWindowLayout.h"
#include "services/AudioManager.h"
#include "services/OfferWallWindow.h"
#include "services/ServiceStartup.h"
#include "services/ShopWindow.h"
#include "services/VibrationManager.h"
#include "ui/Localization.h"
#include "ui/MainWindow.h"
#include "ui/WindowLayout.h"
#include "ui/WindowManager.h"

#include <memory>

namespace vm {

// The stages hold their own copies of assets, so the caller's may be gone when they run. The scene
// is held by plain pointer and must outlive them. Run them once each and in order.
std::vector<std::function<void()>> MainSceneStages(Scene& scene, const GameConfigAssets& assets) {
    // What later stages take from earlier ones.
    struct Built {
        // Set by the second stage and dereferenced by the third without a check, which is why the
        // order matters.
        WindowManager* windows = nullptr;
    };
    // Shared ownership keeps the record alive for as long as a stage that uses it exists, even
    // after this function has returned.
    auto built = std::make_shared<Built>();
    Scene* s = &scene;
    return {
        // Managers and services come first: the windows created after them read their
        // instances in their own first activation.
        [s, assets] {
            // Wired before anything is created, so objects built below can already use the seams.
            WireSeams();
            GameObject* managers = s->CreateObject("Managers");
            s->CreateObject("GameDataCenter", managers)->AddComponent<GameDataCenter>(assets);
            s->CreateObject("Localization", managers)->AddComponent<Localization>();
            s->CreateObject("ManagerDung", managers)->AddComponent<ManagerDung>();
            s->CreateObject("QuestManager", managers)->AddComponent<QuestManager>();
            s->CreateObject("AudioManager", managers)->AddComponent<AudioManager>();
            s->CreateObject("VibrationManager", managers)->AddComponent<VibrationManager>();
            s->CreateObject("BonusManager", managers)->AddComponent<BonusManager>();
            BuildServiceStartup(*s, *managers);
        },
        [s, built, assets] {
            built->windows = &BuildWindowLayout(*s, GameWindowBuilders());
            BuildOfferWallWindow(*s, &built->windows->gameObject());
            if (auto* shop = dynamic_cast<ShopWindow*>(built->windows->Find(WindowType::Shop)))
                shop->packs = assets.shopPacks;
            // Its own layer, above every window.
            BuildAdWindow(*s, assets.promoConfig);
        },
        // The hero, then the run's screen parts, then the cameras that take the skill panel.
        [s, built] {
            GameObject* hero = BuildHero(*s);
            BuildHeroPreview(*s);
            const RunHud hud = BuildRunHud(*s, *built->windows);
            BuildCameraRig(*s, *hero, hud.skillPanel);
            // The main window was built a stage earlier, before these parts existed, so it
            // receives them here.
            if (MainWindow* main = MainWindow::Instance()) {
                main->skillPanel = hud.skillPanel;
                main->btnNavigation = hud.navigationButton;
                main->bonusPanel = hud.bonusPanel;
                main->runOnly = hud.runOnly;
            }
        },
    };
}

void BuildMainScene(Scene& scene, const GameConfigAssets& assets) {
    // The vector lasts for the whole loop, and the record the stages share lasts with it.
    for (const auto& stage : MainSceneStages(scene, assets)) stage();
}

}  // namespace vm
