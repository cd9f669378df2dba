/*
 * Collects images and copies them into one page at the places stb_rect_pack picks. Ids are indexes
 * into the item list; packing stores each item's place, which Uv later turns into texture
 * coordinates, so Uv has nothing to give before a pack. PackSmallest frees the queued texels when
 * it ends, so it must be the last pack.
 */
#include "platform/ui/AtlasBuilder.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include <cstring>

namespace vm {
namespace {
constexpr int kGap = 2;
}

int AtlasBuilder::Add(int width, int height, std::vector<uint8_t> texels) {
    items_.push_back({width, height, std::move(texels)});
    return int(items_.size()) - 1;
}

bool AtlasBuilder::Pack(int width, int height) {
    std::vector<stbrp_rect> rects(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        rects[i].id = int(i);
        // Each rect is grown by the gap and the image sits half a gap inside it: a 10-texel image
        // takes 12, and in a rect at x 0 it starts at 1.
        rects[i].w = items_[i].width + kGap;
        rects[i].h = items_[i].height + kGap;
    }
    std::vector<stbrp_node> nodes(std::size_t(width) * 2);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), int(nodes.size()));
    const bool all = stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;

    page_ = {width, height, channels_, {}};
    page_.pixels.assign(page_.ByteSize(), 0);
    const std::size_t texel = std::size_t(channels_);
    for (const auto& r : rects) {
        Item& item = items_[std::size_t(r.id)];
        if (!r.was_packed) {
            item.x = item.y = -1;
            continue;
        }
        item.x = r.x + kGap / 2;
        item.y = r.y + kGap / 2;
        for (int row = 0; row < item.height; ++row)
            std::memcpy(&page_.pixels[(std::size_t(item.y + row) * width + item.x) * texel],
                        &item.texels[std::size_t(row) * item.width * texel],
                        std::size_t(item.width) * texel);
    }
    return all;
}

bool AtlasBuilder::PackSmallest(std::span<const AtlasSize> sizes) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const bool fits = Pack(sizes[i].width, sizes[i].height);
        // The last size is kept even when too small, with whatever did fit.
        if (fits || i + 1 == sizes.size()) {
            // Swapping with an empty vector gives the memory back, which clear() need not do.
            for (Item& item : items_) std::vector<uint8_t>().swap(item.texels);
            return fits;
        }
    }
    return false;
}

UvRect AtlasBuilder::Uv(int id) const {
    const Item& item = items_.at(std::size_t(id));
    if (item.x < 0 || page_.width == 0) return {};
    const float w = float(page_.width), h = float(page_.height);
    // An 8-texel image at x 1 on a 64-texel page runs from 1.5/64 to 8.5/64, the centres of its
    // outer texels.
    return {{(float(item.x) + 0.5f) / w, (float(item.y) + 0.5f) / h},
            {(float(item.x + item.width) - 0.5f) / w, (float(item.y + item.height) - 0.5f) / h}};
}

}  // namespace vm
