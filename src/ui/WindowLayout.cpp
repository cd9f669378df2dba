#include "ui/WindowLayout.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/LoadScreenInGame.h"
#include "ui/WindowManager.h"

#include <string>

namespace vm {
namespace {

GameObject* MakeRect(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>();
    return o;
}

void BuildLoadScreen(Scene& scene, GameObject* root, LoadScreenInGame& window) {
    GameObject* back = MakeRect(scene, root, "Backdrop");
    back->GetComponent<RectTransform>()->Stretch();
    back->AddComponent<Image>().color = Rgb(0x1e1724);  // also swallows every touch

    GameObject* icon = MakeRect(scene, root, "Icon");
    icon->GetComponent<RectTransform>()->SetPointAnchored({0.5f, 0.5f}, {220, 220}, {0, 160});
    icon->AddComponent<Image>().sprite = "Gem";

    GameObject* bar = MakeRect(scene, root, "ProgressBar");
    bar->GetComponent<RectTransform>()->SetPointAnchored({0.5f, 0.5f}, {760, 64}, {0, -80});
    auto& back2 = bar->AddComponent<Image>();
    back2.sprite = "BarBack";
    back2.type = ImageType::Sliced;
    GameObject* fill = MakeRect(scene, bar, "Fill");
    auto& fillRect = *fill->GetComponent<RectTransform>();
    fillRect.Stretch({6, 6}, {6, 6});
    auto& fillImage = fill->AddComponent<Image>();
    fillImage.sprite = "BarFill";
    fillImage.type = ImageType::Sliced;
    fillImage.color = Rgb(0xffc83d);
    fillImage.raycastTarget = false;
    auto& slider = bar->AddComponent<Slider>();
    slider.interactable = false;  // it shows progress; the player does not drag it
    slider.fillRect = &fillRect;
    window.progressBar = &slider;
}

}  // namespace

int WindowSortingOrder(WindowType type) {
    switch (type) {
        case WindowType::JoyStickWindow:
            return 0;
        case WindowType::MainWindow:
            return 10;
        case WindowType::StatWindow:
        case WindowType::ProgressMap:
        case WindowType::DailyTask:
        case WindowType::Shop:
            return 11;
        case WindowType::StatisticWindow:
        case WindowType::DefeatWindow:
        case WindowType::FontainWindow:
        case WindowType::BossWindow:
            return 20;
        case WindowType::NotEnoughMoneyWindow:
            return 30;
        case WindowType::SettingWindow:
            return 40;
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
    return 0;
}

WindowManager& BuildWindowLayout(Scene& scene) {
    GameObject* ui = scene.CreateObject("UI");
    auto& manager = ui->AddComponent<WindowManager>();
    for (WindowType type : kAllWindowTypes) {
        GameObject* root = scene.CreateObject(std::string(WindowTypeName(type)), ui);
        auto& canvas = root->AddComponent<Canvas>();
        canvas.sortingOrder = WindowSortingOrder(type);
        root->AddComponent<CanvasScaler>();
        root->AddComponent<CanvasGroup>();
        root->AddComponent<GraphicRaycaster>();
        Window* window = nullptr;
        if (type == WindowType::LoadScreenInGame) {
            auto& load = root->AddComponent<LoadScreenInGame>();
            BuildLoadScreen(scene, root, load);
            window = &load;
        } else {
            window = &root->AddComponent<Window>();
        }
        window->HideWindow();
        manager.windows[type] = window;
    }
    return manager;
}

}  // namespace vm
