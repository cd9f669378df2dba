#pragma once
// A scene with one screen canvas helper for the UI tests.

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

#include <gtest/gtest.h>

namespace vm::test {

class UiFixture : public ::testing::Test {
  protected:
    Engine engine;
    Scene& scene = engine.scene();
    UiEventSystem events{scene};

    UiFixture() { events.SetViewport({1080, 1920}); }

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* o = scene.CreateObject(name);
        o->AddComponent<Canvas>().sortingOrder = order;
        o->AddComponent<CanvasScaler>();
        o->AddComponent<GraphicRaycaster>();
        return o;
    }
    // A child with a point-anchored rect: `center` in the parent's rect from its bottom-left.
    GameObject* MakeRect(GameObject* parent, const char* name, Vec2 center, Vec2 size) {
        GameObject* o = scene.CreateObject(name, parent);
        auto& rt = o->AddComponent<RectTransform>();
        rt.SetPointAnchored({0, 0}, size, center);
        return o;
    }
    Button& MakeButton(GameObject* parent, const char* name, Vec2 center, Vec2 size, int* clicks) {
        GameObject* o = MakeRect(parent, name, center, size);
        o->AddComponent<Image>();
        auto& b = o->AddComponent<Button>();
        b.onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Screen position (pixels, top-left origin) of a canvas point at the 1080x1920 viewport.
    static Vec2 Screen(Vec2 canvas) { return {canvas.x, 1920 - canvas.y}; }
    void Tap(Vec2 canvas) {
        events.PointerDown(1, Screen(canvas));
        events.PointerUp(1, Screen(canvas));
    }
};

}  // namespace vm::test
