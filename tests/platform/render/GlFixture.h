#pragma once
// A real GL context for the renderer's tests: the offscreen SDL driver needs no X server; a
// display (for example under xvfb-run) is the fallback. Skips only when neither gives a context.
#include "platform/engine/Engine.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vm::test {

class GlScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        for (const char* driver : {"offscreen", ""}) {
            WindowOptions options;
            options.width = 640;
            options.height = 360;
            options.hidden = true;
            options.vsync = false;
            options.videoDriver = driver;
            window = DesktopWindow::Open(options, &why);
            if (window) break;
        }
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 context, offscreen or on a display: " << why;
        renderer = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer->ok());
        engine = std::make_unique<Engine>();
        render = &engine->AddSystem<RenderSystem>(*renderer);
        render->SetViewport(window->DrawableViewport());
    }
    void TearDown() override {
        engine.reset();
        renderer.reset();
        window.reset();
    }
    PixelImage Frame() {
        engine->RunFrames(1);
        const Viewport vp = window->DrawableViewport();
        PixelImage image = ReadFramebuffer(vp.width, vp.height);
        window->Swap();
        return image;
    }

    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
};

}  // namespace vm::test
