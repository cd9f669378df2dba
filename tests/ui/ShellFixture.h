#pragma once
// A booted game (memory store, headless) with the UI event system, and a finger that taps UI
// elements where a player would: at their centre on the reference-sized screen.

#include "platform/content/ContentRoot.h"
#include "platform/engine/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "root/Game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vm {

class ShellTest : public ::testing::Test {
  protected:
    // Boots the main scene at once, or the start scene that builds it.
    void Boot(bool startScene = false) {
        GameOptions options;
        options.memoryStore = true;
        options.logToFile = false;
        options.startScene = startScene;
        std::string error;
        game = Game::Boot(options, error);
        ASSERT_NE(game, nullptr) << error;
        ui = &game->engine().AddSystem<UiEventSystem>(scene());
    }
    void TearDown() override {
        game.reset();
        ContentRoot::SetGlobalDir(VM_CONTENT_DIR);
    }
    Scene& scene() { return game->engine().scene(); }
    void Seconds(double s) { game->engine().RunFrames(int(s * 60.0 + 0.5), 1.0 / 60.0); }

    static Vec2 ScreenCentre(const GameObject& o) {
        const Vec2 c = CanvasRectOf(o).center();
        return {c.x, CanvasScaler::kDefaultReference.y - c.y};
    }
    // A tap: the finger goes down and comes up on the element's centre.
    void Tap(const GameObject& o) {
        const Vec2 at = ScreenCentre(o);
        InputSystem::Current()->FeedPointerDown(kMousePointer, at);
        ui->PointerDown(0, at);
        Seconds(0.05);
        InputSystem::Current()->FeedPointerUp(kMousePointer, at);
        ui->PointerUp(0, at);
        Seconds(0.05);
    }
    // The object at `path` below the scene's roots ("UI/MainWindow/PanelUp/Settings").
    GameObject* At(const std::string& path) {
        GameObject* o = scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }

    std::unique_ptr<Game> game;
    UiEventSystem* ui = nullptr;
};

}  // namespace vm
