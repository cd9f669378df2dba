#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Scene.h"
#include "player/CameraRigBuilder.h"
#include "player/HeroBuilder.h"
#include "player/HeroPreviewBuilder.h"
#include "progression/BonusManager.h"
#include "progression/QuestManager.h"
#include "root/Game.h"
#include "root/GameSeams.h"
#include "root/GameWindows.h"
#include "root/HeroComponents.h"
#include "root/RunHudBuilder.h"
#include "root/RunStart.h"
#include "services/AdWindowLayout.h"
#include "services/AudioManager.h"
#include "services/OfferWallWindow.h"
#include "services/ServiceStartup.h"
#include "services/VibrationManager.h"
#include "ui/WindowLayout.h"
#include "ui/WindowManager.h"

namespace vm {

void BuildMainScene(Scene& scene, const GameConfigAssets& assets) {
    WireSeams();
    // Managers and services come first: the windows created after them read their instances in
    // their own first activation.
    GameObject* managers = scene.CreateObject("Managers");
    scene.CreateObject("GameDataCenter", managers)->AddComponent<GameDataCenter>(assets);
    scene.CreateObject("ManagerDung", managers)->AddComponent<ManagerDung>();
    scene.CreateObject("QuestManager", managers)->AddComponent<QuestManager>();
    scene.CreateObject("AudioManager", managers)->AddComponent<AudioManager>();
    scene.CreateObject("VibrationManager", managers)->AddComponent<VibrationManager>();
    scene.CreateObject("BonusManager", managers)->AddComponent<BonusManager>();
    BuildServiceStartup(scene, *managers);
    WindowManager& windows = BuildWindowLayout(scene, GameWindowBuilders());
    BuildOfferWallWindow(scene, &windows.gameObject());
    // Its own layer, above every window.
    BuildAdWindow(scene, assets.promoConfig);
    // The hero, then the run's screen parts, then the cameras that take the skill panel.
    GameObject* hero = BuildHero(scene);
    BuildHeroPreview(scene);
    const RunHud hud = BuildRunHud(scene, windows);
    BuildCameraRig(scene, *hero, hud.skillPanel);
    scene.CreateObject("RunStart")->AddComponent<RunStartStandIns>().navigationButton =
        hud.navigationButton;
}

}  // namespace vm
