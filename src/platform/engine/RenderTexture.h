#pragma once
// RenderTexture: an image a camera draws into instead of the screen, and that the UI can show
// (RawImage). It only describes the image; the renderer owns the GPU side.
//
// Shared through std::shared_ptr by whoever draws into it and whoever shows it. The renderer
// makes its GPU objects the first time it draws into it, remakes them when width or height
// change, and frees them once the last shared_ptr is gone. Sizes are pixels; a size below 1
// draws nothing.

#include <cstdint>

namespace vm {

struct RenderTexture {
    int width = 512;
    int height = 512;
    // The renderer's name for the colour image (an OpenGL texture name); 0 until it has been
    // drawn into once. Written by the renderer only. Texels are premultiplied RGBA, row 0 at
    // the bottom of the image (v = 0 at the bottom).
    uint32_t nativeHandle = 0;

    float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

}  // namespace vm
