/*
 * Produces the two pages the UI draws from and the sprite table that points into them. Build tries
 * the disk cache first and falls back to BuildFresh, which draws the art and bakes the fonts in
 * parallel, packs each page, and only then fills in texture coordinates. Pixels may be released
 * later; the page getters bring them back by running Build again with the remembered font paths.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"
#include "platform/ui/ArtSource.h"
#include "platform/ui/AtlasCache.h"

#include <array>
#include <thread>

namespace vm {
namespace {

// Smallest first: the page takes the first size its images fit in.
constexpr std::array<AtlasSize, 5> kArtSizes{
    {{512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}}};
constexpr std::array<AtlasSize, 4> kGlyphSizes{
    {{1024, 1024}, {2048, 1024}, {2048, 2048}, {4096, 2048}}};

}  // namespace

SpriteAtlas& SpriteAtlas::Shared() {
    // The first caller pays for the build; art installed after that does not reach this atlas.
    static std::unique_ptr<SpriteAtlas> shared = Build(kRegularFont, kBoldFont);
    return *shared;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Build(const std::string& regularFont,
                                                const std::string& boldFont) {
    const auto cacheFile = AtlasCache::PathFor(regularFont, boldFont);
    if (cacheFile) {
        auto cached = std::make_unique<SpriteAtlas>();
        cached->regularPath_ = regularFont;
        cached->boldPath_ = boldFont;
        // A failed load drops this object, so nothing half read gets into the fresh build.
        if (AtlasCache::Load(*cacheFile, *cached)) return cached;
    }
    auto atlas = BuildFresh(regularFont, boldFont);
    if (cacheFile) AtlasCache::Save(*cacheFile, *atlas);
    return atlas;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::BuildFresh(const std::string& regularFont,
                                                     const std::string& boldFont) {
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->regularPath_ = regularFont;
    atlas->boldPath_ = boldFont;
    // Baking the glyphs is most of the work: each font bakes on a thread of its own while the
    // art is drawn here. Queued afterwards in the same order, so the page is the same.
    if (!atlas->regular_.LoadFace(regularFont)) Log::Error("ui: text will not be drawn");
    if (!atlas->bold_.LoadFace(boldFont)) Log::Error("ui: bold text will not be drawn");
    std::jthread regularBaker([&] { atlas->regular_.Bake(); });
    std::jthread boldBaker([&] { atlas->bold_.Bake(); });

    AtlasBuilder art(4);
    // Texture coordinates exist only after packing, so each sprite waits here with the id the
    // builder gave it.
    std::vector<std::pair<Sprite, int>> pending;
    for (ArtPiece& piece : DrawInstalledArt()) {
        Sprite s;
        s.name = piece.name;
        s.size = {float(piece.image.width()), float(piece.image.height())};
        s.border = piece.border;
        const int id = art.Add(piece.image.width(), piece.image.height(), piece.image.ToRgba8());
        pending.emplace_back(std::move(s), id);
    }
    if (!art.PackSmallest(kArtSizes))
        Log::Error("ui: the art atlas is full; some images are blank");

    // Queue needs the finished glyphs, so both bakers must have ended before either font is
    // queued.
    regularBaker.join();
    boldBaker.join();
    AtlasBuilder glyphs(1);
    atlas->regular_.Queue(glyphs);
    atlas->bold_.Queue(glyphs);
    if (!glyphs.PackSmallest(kGlyphSizes))
        Log::Error("ui: the glyph atlas is full; some letters are blank");

    for (auto& [sprite, id] : pending) {
        sprite.uv = art.Uv(id);
        // Of two pieces with one name, the later replaces the earlier.
        atlas->sprites_[sprite.name] = sprite;
    }
    atlas->regular_.ResolveUvs(glyphs);
    atlas->bold_.ResolveUvs(glyphs);
    // Points into the map, whose nodes stay put when other entries are added; erasing this entry
    // would leave the pointer dangling.
    atlas->white_ = atlas->Find("White");
    VM_ASSERT(atlas->white_);
    atlas->art_ = art.TakePage();
    atlas->glyphs_ = glyphs.TakePage();
    return atlas;
}

const AtlasPage& SpriteAtlas::artPage() const {
    if (art_.pixels.empty()) RestorePixels();
    return art_;
}

const AtlasPage& SpriteAtlas::glyphPage() const {
    if (glyphs_.pixels.empty()) RestorePixels();
    return glyphs_;
}

void SpriteAtlas::ReleasePixels() const {
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(art_.pixels);
    std::vector<uint8_t>().swap(glyphs_.pixels);
}

void SpriteAtlas::RestorePixels() const {
    // Rasterising is deterministic, so a fresh build (or the cached one) lays out every image
    // where it was.
    std::unique_ptr<SpriteAtlas> fresh = Build(regularPath_, boldPath_);
    VM_ASSERT(fresh->art_.width == art_.width && fresh->art_.height == art_.height &&
              fresh->glyphs_.width == glyphs_.width && fresh->glyphs_.height == glyphs_.height);
    // Only pixels are taken over: sprites and fonts stay the old objects, so pointers from Find
    // remain valid and their coordinates fit the same layout.
    art_.pixels = std::move(fresh->art_.pixels);
    glyphs_.pixels = std::move(fresh->glyphs_.pixels);
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : sprites_) out.push_back(name);
    return out;
}

}  // namespace vm
