#include "platform/ui/AtlasBuilder.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include <cstring>

namespace vm {
namespace {
constexpr int kGap = 2;
}

int AtlasBuilder::Add(int width, int height, std::vector<uint8_t> rgba) {
    items_.push_back({width, height, std::move(rgba)});
    return int(items_.size()) - 1;
}

bool AtlasBuilder::Pack(int size) {
    size_ = size;
    std::vector<stbrp_rect> rects(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        rects[i].id = int(i);
        rects[i].w = items_[i].width + kGap;
        rects[i].h = items_[i].height + kGap;
    }
    std::vector<stbrp_node> nodes(std::size_t(size) * 2);
    stbrp_context context;
    stbrp_init_target(&context, size, size, nodes.data(), int(nodes.size()));
    const bool all = stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;

    pixels_.assign(std::size_t(size) * size * 4, 0);
    for (const auto& r : rects) {
        if (!r.was_packed) continue;
        Item& item = items_[std::size_t(r.id)];
        item.x = r.x + kGap / 2;
        item.y = r.y + kGap / 2;
        for (int row = 0; row < item.height; ++row)
            std::memcpy(&pixels_[(std::size_t(item.y + row) * size + item.x) * 4],
                        &item.rgba[std::size_t(row) * item.width * 4], std::size_t(item.width) * 4);
        item.rgba = {};
    }
    return all;
}

UvRect AtlasBuilder::Uv(int id) const {
    const Item& item = items_.at(std::size_t(id));
    if (item.x < 0 || size_ == 0) return {};
    const float s = float(size_);
    return {{(float(item.x) + 0.5f) / s, (float(item.y) + 0.5f) / s},
            {(float(item.x + item.width) - 0.5f) / s, (float(item.y + item.height) - 0.5f) / s}};
}

}  // namespace vm
