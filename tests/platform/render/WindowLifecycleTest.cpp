// The moments after which the game may be gone without another word reach the input sink, so
// the app saves at each; the system ending the game also closes the window.
#include "platform/render/DesktopWindow.h"
#include "platform/render/InputSink.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vm {
namespace {

struct LifecycleRecorder : IInputSink {
    std::vector<AppLifecycle> moments;
    void PointerDown(int64_t, float, float) override {}
    void PointerMove(int64_t, float, float) override {}
    void PointerUp(int64_t, float, float) override {}
    void KeyDown(int32_t) override {}
    void KeyUp(int32_t) override {}
    void Stick(float, float) override {}
    void Lifecycle(AppLifecycle moment) override { moments.push_back(moment); }
};

void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(WindowLifecycle, FocusLossGoingToTheBackgroundAndTerminationReachTheSink) {
    WindowOptions options;
    options.width = 320;
    options.height = 240;
    options.hidden = true;
    options.vsync = false;
    options.videoDriver = "offscreen";
    std::string why;
    auto window = DesktopWindow::Open(options, &why);
    if (!window) GTEST_SKIP() << "no offscreen window: " << why;
    LifecycleRecorder sink;
    (void)window->PumpEvents(&sink);  // whatever the opening itself queued
    sink.moments.clear();

    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_TRUE(window->PumpEvents(&sink));
    EXPECT_EQ(sink.moments, (std::vector<AppLifecycle>{AppLifecycle::FocusLost,
                                                       AppLifecycle::WillEnterBackground}));

    Push(SDL_APP_TERMINATING);
    EXPECT_FALSE(window->PumpEvents(&sink)) << "the system ending the game closes the window";
    EXPECT_EQ(sink.moments.back(), AppLifecycle::Terminating);
}

}  // namespace
}  // namespace vm
