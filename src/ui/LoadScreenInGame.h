#pragma once
// LoadScreenInGame: the cover over every switch between the menu and a run. Showing it runs a
// three-second bar (0 to 1 on game time, eased out); at its end the window hides and raises
// OnFinishLoadForGame (shown for a run) or OnFinishLoadForMenu (shown for the menu, or with the
// flag-less form). The bar follows no real work: what starts at the same moment (the dungeon
// being laid out) finishes under the cover.
//
// Showing it again while a bar runs starts the bar over with the new flag; only that last
// switch raises its event, once.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/Window.h"

#include <cstdint>

namespace vm {

class Slider;

class LoadScreenInGame : public Window {
  public:
    static constexpr float kDuration = 3.0f;  // seconds of game time

    Ref<Slider> progressBar;

    static Event<>& OnFinishLoadForMenu();
    static Event<>& OnFinishLoadForGame();

    void ShowWindow() override;
    void ShowWindow(bool isGame) override;
    void RefreshLoadValue(float progress);
    void Update() override;

    bool IsLoading() const { return running_; }

  private:
    void StartBar(bool isGame);

    bool running_ = false;
    bool forGame_ = false;
    double elapsed_ = 0.0;
    int64_t startFrame_ = -1;
};

}  // namespace vm
