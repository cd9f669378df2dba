#include "core/Game.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "platform/engine/Scene.h"
#include "player/CameraRigBuilder.h"
#include "player/HeroBuilder.h"
#include "player/HeroComponents.h"
#include "player/HeroPreviewBuilder.h"
#include "progression/BonusManager.h"
#include "progression/QuestManager.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"
#include "ui/RunHudBuilder.h"
#include "ui/RunStart.h"
#include "ui/WindowLayout.h"

namespace vm {

void BuildMainScene(Scene& scene, const GameConfigAssets& assets) {
    // The dungeon's calls into the hero, camera, bonuses and floating texts.
    LinkHeroToDungeon();
    // Managers and services come first: the windows created after them read their instances in
    // their own first activation.
    GameObject* managers = scene.CreateObject("Managers");
    scene.CreateObject("GameDataCenter", managers)->AddComponent<GameDataCenter>(assets);
    scene.CreateObject("ManagerDung", managers)->AddComponent<ManagerDung>();
    scene.CreateObject("QuestManager", managers)->AddComponent<QuestManager>();
    scene.CreateObject("AudioManager", managers)->AddComponent<AudioManager>();
    scene.CreateObject("VibrationManager", managers)->AddComponent<VibrationManager>();
    scene.CreateObject("BonusManager", managers)->AddComponent<BonusManager>();
    WindowManager& windows = BuildWindowLayout(scene);
    // The hero, then the run's screen parts, then the cameras that take the skill panel.
    GameObject* hero = BuildHero(scene);
    BuildHeroPreview(scene);
    const RunHud hud = BuildRunHud(scene, windows);
    BuildCameraRig(scene, *hero, hud.skillPanel);
    scene.CreateObject("RunStart")->AddComponent<RunStartStandIns>().navigationButton =
        hud.navigationButton;
}

}  // namespace vm
