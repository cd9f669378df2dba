#pragma once
// Packs many small premultiplied RGBA images into one square atlas image.

#include "platform/ui/UiMesh.h"

#include <cstdint>
#include <vector>

namespace vm {

class AtlasBuilder {
  public:
    // Queues an image (rows top first, 4 bytes a texel); returns its id.
    int Add(int width, int height, std::vector<uint8_t> rgba);
    // Places every queued image, 2 texels apart, into a size x size atlas. False when they do
    // not fit (the ones that did not fit get an empty uv).
    [[nodiscard]] bool Pack(int size);

    int size() const { return size_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t> TakePixels() { return std::move(pixels_); }
    // The uv region of an image, inset by half a texel so filtering stays inside it.
    UvRect Uv(int id) const;

  private:
    struct Item {
        int width, height;
        std::vector<uint8_t> rgba;
        int x = -1, y = -1;
    };
    std::vector<Item> items_;
    int size_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace vm
