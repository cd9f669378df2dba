#pragma once
// RawImage: a RenderTexture (what a camera draws into, e.g. the equipment screen's hero
// preview) stretched over the rect, tinted by color. The whole texture shows, its bottom row at
// the bottom of the rect. Until the renderer has drawn into the texture (no native handle yet),
// or with no texture, it draws nothing; it catches pointer input over its rect either way while
// raycastTarget is on, like an Image.
//
// The texture is shared with the camera that draws it; holding it here keeps its image alive.

#include "platform/engine/RenderTexture.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace vm {

class RawImage : public Graphic {
  public:
    std::shared_ptr<RenderTexture> texture;

    void Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                  const Color& color) const override;
    uint32_t TextureHandle() const override { return texture ? texture->nativeHandle : 0; }
};

}  // namespace vm
