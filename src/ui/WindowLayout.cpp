/*
 * Builds the whole window tree in one pass over kAllWindowTypes: layer object, layer components,
 * contents, then hiding and registration with the manager. The sorting table decides which layer
 * covers which, whatever order they are created in.
 */
#include "ui/WindowLayout.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/WindowBuilders.h"
#include "ui/WindowManager.h"

#include <string>

namespace vm {

int WindowSortingOrder(WindowType type) {
    switch (type) {
        case WindowType::JoyStickWindow:
            return 0;
        case WindowType::MainWindow:
            return 10;
        // The tab windows lie under the main window, whose top and tab bars stay on them and
        // whose map is see-through while another tab is chosen.
        case WindowType::StatWindow:
        // These four share one order, so the number doesn't rank them against each other.
        case WindowType::ProgressMap:
        case WindowType::DailyTask:
        case WindowType::Shop:
            return 9;
        case WindowType::StatisticWindow:
        case WindowType::DefeatWindow:
        case WindowType::FontainWindow:
        case WindowType::BossWindow:
            return 20;
        case WindowType::NotEnoughMoneyWindow:
            return 30;
        case WindowType::SettingWindow:
            return 40;
        // One above the settings window, so pause covers it when both are open.
        case WindowType::PauseWindow:
            return 41;
        case WindowType::RateWindow:
            return 50;
        case WindowType::DislikeWindow:
            return 51;
        case WindowType::OrviaWindow:
            return 52;
        case WindowType::DisconnectWindow:
            return 90;
        case WindowType::LoadScreenInGame:
            return 100;
    }
    // Reached by a number outside the enum. With no default case, compilers can warn when a new
    // kind lacks an entry.
    return 0;
}

WindowManager& BuildWindowLayout(Scene& scene, const WindowBuilders& builders) {
    GameObject* ui = scene.CreateObject("UI");
    auto& manager = ui->AddComponent<WindowManager>();
    for (WindowType type : kAllWindowTypes) {
        GameObject* root = scene.CreateObject(std::string(WindowTypeName(type)), ui);
        auto& canvas = root->AddComponent<Canvas>();
        canvas.sortingOrder = WindowSortingOrder(type);
        root->AddComponent<CanvasScaler>();
        root->AddComponent<CanvasGroup>();
        // The layer's components are all in place before the builder runs, since it is handed a
        // finished layer and the window looks for them on its own object.
        root->AddComponent<GraphicRaycaster>();
        const WindowBuilder* build = builders.Find(type);
        Window* window = build ? &(*build)(scene, *root) : &root->AddComponent<Window>();
        // The call is virtual, so a subclass's own hiding code runs here too, during the build.
        window->HideWindow();
        manager.windows[type] = window;
    }
    return manager;
}

}  // namespace vm
