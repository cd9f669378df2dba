#pragma once
// Canvas: the root of a drawing layer. Every UI element below its object (down to the next
// Canvas) belongs to it. A canvas draws and takes input only while the component is enabled
// and its object is active.
//
// Screen-space canvases are laid out at their CanvasScaler's reference resolution and scaled,
// letterboxed, to the viewport; higher sortingOrder draws on top (ties: creation order).
// World-space canvases live in the 3D scene: one canvas unit is one unit of the object's local
// space, so an object scale of 0.01 makes a 100-unit bar one metre wide. Their rect is
// centred on the object's origin.

#include "platform/engine/Component.h"
#include "platform/ui/UiGeometry.h"

namespace vm {

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    // Size of a world-space canvas in canvas units (screen-space canvases use the scaler's
    // reference resolution).
    Vec2 worldSize{100.0f, 100.0f};
    // Whether keys and the controller move a focus among its selectables (UiEventSystem::
    // Navigate); a screen whose arrow keys steer the hero turns it off.
    bool navigation = true;

    // Canvas-space size of the layer: the reference resolution, or worldSize.
    Vec2 Size() const;
    // The canvas's own rect in canvas space: (0, 0, size) on screen, centred in world space.
    Rect RootRect() const;
    bool IsDrawn() const { return IsActiveAndEnabled(); }
};

// Maps a screen-space canvas's reference resolution to a viewport: a uniform scale that fits
// the whole reference area inside the viewport, centred, leaving bars on the long sides.
class CanvasScaler : public Component {
  public:
    static constexpr Vec2 kDefaultReference{1080.0f, 1920.0f};
    Vec2 referenceResolution = kDefaultReference;
};

// Screen pixels <-> canvas units for one viewport.
struct ScreenMapping {
    float scale = 1.0f;   // pixels per canvas unit
    Vec2 offset{0.0f};    // pixel position of canvas (0, 0), measured from bottom-left
    Vec2 viewport{0.0f};  // pixels

    static ScreenMapping Fit(Vec2 reference, Vec2 viewport);
    // Screen point (top-left origin, y down) to canvas units.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    // Canvas units to pixels from the bottom-left corner (GL window coordinates).
    Vec2 CanvasToPixels(Vec2 canvas) const { return canvas * scale + offset; }
};

// The canvas's reference resolution (its scaler's, or the default portrait one).
Vec2 ReferenceResolution(const Canvas& canvas);

// The input hit-tester of a canvas: while it is disabled (or absent) the canvas takes no input.
class GraphicRaycaster : public Component {};

}  // namespace vm
