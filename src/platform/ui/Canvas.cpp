/*
 * Works out how large a canvas is and how its units map to the viewport's pixels, with the
 * scaler's resolution or the default as the reference.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"

namespace vm {

Vec2 ReferenceResolution(const Canvas& canvas) {
    const auto* scaler = canvas.GetComponent<CanvasScaler>();
    return scaler ? scaler->referenceResolution : CanvasScaler::kDefaultReference;
}

Vec2 Canvas::Size() const {
    return renderMode == RenderMode::WorldSpace ? worldSize : ReferenceResolution(*this);
}

Rect Canvas::RootRect() const {
    const Vec2 size = Size();
    if (renderMode == RenderMode::WorldSpace) return {-size.x / 2, -size.y / 2, size.x, size.y};
    return {0, 0, size.x, size.y};
}

ScreenMapping ScreenMapping::Fit(Vec2 reference, Vec2 viewport) {
    ScreenMapping m;
    m.viewport = viewport;
    // An empty size keeps scale 1, so ScreenToCanvas does not divide by zero.
    if (reference.x <= 0 || reference.y <= 0 || viewport.x <= 0 || viewport.y <= 0) return m;
    // 1080x1920 in a 1920x1080 viewport: min(1.78, 0.5625) = 0.5625, which leaves bars of 656.25
    // pixels left and right.
    m.scale = std::min(viewport.x / reference.x, viewport.y / reference.y);
    m.offset = (viewport - reference * m.scale) * 0.5f;
    return m;
}

Vec2 ScreenMapping::ScreenToCanvas(Vec2 screen) const {
    const Vec2 pixels{screen.x, viewport.y - screen.y};
    return (pixels - offset) / scale;
}

}  // namespace vm
