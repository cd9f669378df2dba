#include "platform/ui/RawImage.h"

namespace vm {

void RawImage::Populate(UiMesh& mesh, const SpriteAtlas&, const Rect& rect,
                        const Color& color) const {
    if (TextureHandle() == 0) return;
    // GL textures keep row 0 at the bottom: v = 0 at the rect's bottom edge.
    const UvRect whole{{0.0f, 1.0f}, {1.0f, 0.0f}};
    mesh.AddQuad(rect, whole, color);
}

}  // namespace vm
