/*
 * Builds a textured quad as two counter-clockwise triangles sharing the bl-tr diagonal, each
 * corner pairing a rect corner with its fraction of the uv region; an empty or negative rect adds
 * nothing.
 */
#include "platform/ui/UiMesh.h"

namespace vm {

void UiMesh::AddQuad(const Rect& rect, const UvRect& uv, const Color& color, bool sdf, Vec2 uvFrom,
                     Vec2 uvTo) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const float s = sdf ? 1.0f : 0.0f;
    const UiVertex bl{rect.min(), uv.At(uvFrom), color, s};
    const UiVertex br{{rect.xMax(), rect.y}, uv.At({uvTo.x, uvFrom.y}), color, s};
    const UiVertex tr{rect.max(), uv.At(uvTo), color, s};
    const UiVertex tl{{rect.x, rect.yMax()}, uv.At({uvFrom.x, uvTo.y}), color, s};
    AddTriangle(bl, br, tr);
    AddTriangle(bl, tr, tl);
}

}  // namespace vm
