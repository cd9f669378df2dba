#pragma once
// Graphic: a UI element that draws (Image, Text, VideoPlayerStandIn, RawImage). It needs a
// RectTransform on its object for its rect. raycastTarget makes it catch pointer input over its
// rect: a graphic with raycastTarget on top of others swallows touches even if nothing reacts
// to them.

#include "platform/engine/Component.h"
#include "platform/ui/UiMesh.h"

#include <cstdint>

namespace vm {

class SpriteAtlas;

class Graphic : public Component {
  public:
    Color color = colors::kWhite;
    bool raycastTarget = true;
    // Multiplied into color; set by the control that drives this graphic (pressed, disabled).
    Color tint = colors::kWhite;

    // Emits the graphic's triangles for its drawn rect (canvas space), in `color` (its colour,
    // tint and group alpha already multiplied).
    virtual void Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                          const Color& color) const = 0;
    // The texture its triangles sample: 0 for the sprite atlas (every graphic but RawImage),
    // else the renderer's name of a texture.
    virtual uint32_t TextureHandle() const { return 0; }
    // Whether a canvas-space point inside its rect hits it (true by default).
    virtual bool HitsPoint(Vec2 /*canvasPoint*/, const Rect& /*rect*/) const { return true; }
};

}  // namespace vm
