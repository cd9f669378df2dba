#include "core/Game.h"
#include "core/GameDataCenter.h"
#include "dungeon/ManagerDung.h"
#include "progression/QuestManager.h"
#include "services/AudioManager.h"
#include "services/VibrationManager.h"
#include "ui/WindowLayout.h"

namespace vm {

void BuildMainScene(Scene& scene) {
    // Managers and services come first: the windows created after them read their instances in
    // their own first activation.
    GameObject* managers = scene.CreateObject("Managers");
    scene.CreateObject("GameDataCenter", managers)->AddComponent<GameDataCenter>();
    scene.CreateObject("ManagerDung", managers)->AddComponent<ManagerDung>();
    scene.CreateObject("QuestManager", managers)->AddComponent<QuestManager>();
    scene.CreateObject("AudioManager", managers)->AddComponent<AudioManager>();
    scene.CreateObject("VibrationManager", managers)->AddComponent<VibrationManager>();
    BuildWindowLayout(scene);
}

}  // namespace vm
