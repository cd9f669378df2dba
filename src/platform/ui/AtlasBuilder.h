#pragma once
// Packs many small images into one atlas page: premultiplied RGBA (4 bytes a texel) for the
// art, or a single channel for the glyphs' distance fields.

#include "platform/ui/UiMesh.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vm {

// One texture's worth of packed pixels, rows top first.
struct AtlasPage {
    int width = 0;
    int height = 0;
    int channels = 4;  // 4: premultiplied RGBA8, 1: one byte a texel
    std::vector<uint8_t> pixels;

    std::size_t ByteSize() const { return std::size_t(width) * height * channels; }
};

struct AtlasSize {
    int width;
    int height;
};

class AtlasBuilder {
  public:
    explicit AtlasBuilder(int channels = 4) : channels_(channels) {}

    int channels() const { return channels_; }
    // Queues an image (rows top first, channels() bytes a texel); returns its id.
    int Add(int width, int height, std::vector<uint8_t> texels);
    // Places every queued image, 2 texels apart, into a width x height page. False when they
    // do not fit (the ones that did not fit get an empty uv).
    [[nodiscard]] bool Pack(int width, int height);
    // Packs into the first of `sizes` that holds every image (smallest first keeps the texture
    // small); when none does, into the last, and returns false.
    [[nodiscard]] bool PackSmallest(std::span<const AtlasSize> sizes);

    int width() const { return page_.width; }
    int height() const { return page_.height; }
    const AtlasPage& page() const { return page_; }
    AtlasPage TakePage() { return std::move(page_); }
    // The uv region of an image, inset by half a texel so filtering stays inside it.
    UvRect Uv(int id) const;

  private:
    struct Item {
        int width, height;
        std::vector<uint8_t> texels;
        int x = -1, y = -1;
    };
    int channels_;
    std::vector<Item> items_;
    AtlasPage page_;
};

}  // namespace vm
