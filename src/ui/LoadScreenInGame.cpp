#include "ui/LoadScreenInGame.h"

#include "platform/engine/Time.h"
#include "platform/ui/Controls.h"

#include <algorithm>

namespace vm {
namespace {
// The bar's easing: a quadratic ease-out, the usual tween default.
float EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
}  // namespace

Event<>& LoadScreenInGame::OnFinishLoadForMenu() {
    static Event<> event;
    return event;
}

Event<>& LoadScreenInGame::OnFinishLoadForGame() {
    static Event<> event;
    return event;
}

void LoadScreenInGame::ShowWindow() {
    Window::ShowWindow();
    StartBar(false);
}

void LoadScreenInGame::ShowWindow(bool isGame) {
    Window::ShowWindow();
    StartBar(isGame);
}

void LoadScreenInGame::StartBar(bool isGame) {
    running_ = true;
    forGame_ = isGame;
    elapsed_ = 0.0;
    startFrame_ = Time::FrameCount();
    RefreshLoadValue(0.0f);
}

void LoadScreenInGame::RefreshLoadValue(float progress) {
    if (Slider* s = progressBar.Get()) s->SetValue(progress);
}

void LoadScreenInGame::Update() {
    // The frame it was shown in does not count: the bar starts with the next frame's time.
    if (!running_ || Time::FrameCount() == startFrame_) return;
    elapsed_ += Time::DeltaTime();
    // A hair of slack so that frames summing to 3 s in float still end on time.
    const bool done = elapsed_ >= kDuration - 1e-5;
    RefreshLoadValue(EaseOutQuad(done ? 1.0f : float(elapsed_ / kDuration)));
    if (!done) return;
    running_ = false;
    HideWindow();
    if (forGame_)
        OnFinishLoadForGame().Raise();
    else
        OnFinishLoadForMenu().Raise();
}

}  // namespace vm
