/*
 * Loads a TrueType file, renders its glyphs as distance images and answers glyph and kerning
 * lookups. The order is LoadFace, Bake, Queue, then ResolveUvs once the builder has packed; until
 * then the glyphs have metrics but no atlas region. Bake fills glyphs_ and baked_, Queue turns
 * baked_ into atlas ids in pending_, and ResolveUvs turns those ids into uvs.
 */
#include "platform/ui/Font.h"

#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <fstream>

namespace vm {
namespace {
constexpr int kPadding = 5;
constexpr unsigned char kOnEdge = 128;
// Spreads the outline value over the padding: each pixel outwards lowers the distance by 25.6, so
// it reaches 0 at 5 pixels, just where the image ends.
constexpr float kDistanceScale = 128.0f / kPadding;
}  // namespace

struct Font::Impl {
    // stbtt_fontinfo points into these bytes instead of copying them, so they must stay alive and
    // unchanged as long as info is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::vector<char32_t> Font::CoveredCodepoints() {
    std::vector<char32_t> out;
    auto range = [&](char32_t from, char32_t to) {
        for (char32_t c = from; c <= to; ++c) out.push_back(c);
    };
    range(0x20, 0x7E);      // ASCII
    range(0xA0, 0xFF);      // Latin-1 (Spanish, French, German)
    range(0x100, 0x17F);    // Latin Extended-A (French oe)
    range(0x400, 0x45F);    // Cyrillic (Russian)
    range(0x2010, 0x2027);  // dashes, quotes, bullet, ellipsis
    for (char32_t c : {0x20AC, 0x2116, 0x2122, 0x2190, 0x2191, 0x2192, 0x2193, 0x00D7})
        out.push_back(c);
    return out;
}

bool Font::Load(const std::string& path, AtlasBuilder& builder) {
    VM_ASSERT(builder.channels() == 1);
    if (!LoadFace(path)) return false;
    Bake();
    Queue(builder);
    return true;
}

bool Font::LoadFace(const std::string& path) {
    // Opening at the end makes tellg() return the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Error("font: cannot read {}", path);
        return false;
    }
    impl_->data.resize(std::size_t(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(impl_->data.data()), std::streamsize(impl_->data.size()));
    if (!stbtt_InitFont(&impl_->info, impl_->data.data(),
                        stbtt_GetFontOffsetForIndex(impl_->data.data(), 0))) {
        Log::Error("font: {} is not a TrueType font", path);
        return false;
    }
    // Maps ascent minus descent to kBakeSize: with 1500 and -500 font units the scale is 42 / 2000
    // = 0.021, giving an ascent of 31.5 and a descent of -10.5.
    impl_->scale = stbtt_ScaleForPixelHeight(&impl_->info, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    ascent_ = float(ascent) * impl_->scale;
    descent_ = float(descent) * impl_->scale;
    lineGap_ = float(gap) * impl_->scale;
    // Set last, so after a failed first load Bake and Kerning do nothing.
    loaded_ = true;
    return true;
}

void Font::Bake() {
    if (!loaded_) return;
    for (char32_t c : CoveredCodepoints()) {
        const int index = stbtt_FindGlyphIndex(&impl_->info, int(c));
        // Index 0 means the font lacks the character. '?' is kept even then, because Find falls
        // back to it.
        if (index == 0 && c != U'?') continue;
        Glyph g;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, index, &advance, &bearing);
        g.advance = float(advance) * impl_->scale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetGlyphSDF(&impl_->info, impl_->scale, index, kPadding, kOnEdge,
                                               kDistanceScale, &w, &h, &xoff, &yoff);
        // A glyph without an outline, such as the space, gets no image but is still stored for its
        // advance.
        if (sdf && w > 0 && h > 0) {
            baked_.push_back({c, w, h, std::vector<uint8_t>(sdf, sdf + std::size_t(w) * h)});
            // Half a texel in on each side, matching the atlas's inset uv.
            g.planeMin = {float(xoff) + 0.5f, -float(yoff + h) + 0.5f};
            g.planeMax = {float(xoff + w) - 0.5f, -float(yoff) - 0.5f};
            g.hasImage = true;
        }
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        glyphs_[c] = g;
    }
}

void Font::Queue(AtlasBuilder& builder) {
    VM_ASSERT(builder.channels() == 1);
    for (Baked& b : baked_)
        pending_[b.codepoint] = builder.Add(b.width, b.height, std::move(b.texels));
    // The texels were moved out above; clearing also keeps a second Queue from adding the same
    // glyphs again.
    baked_.clear();
}

void Font::ResolveUvs(const AtlasBuilder& builder) {
    for (const auto& [c, id] : pending_) glyphs_[c].uv = builder.Uv(id);
    pending_.clear();
}

const Glyph* Font::Find(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(U'?');
    return it != glyphs_.end() ? &it->second : nullptr;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!loaded_) return 0.0f;
    return float(stbtt_GetCodepointKernAdvance(&impl_->info, int(left), int(right))) * impl_->scale;
}

}  // namespace vm
