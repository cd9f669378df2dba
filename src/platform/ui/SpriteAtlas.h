#pragma once
// SpriteAtlas: what the UI draws from, in two pages: the art page (premultiplied RGBA: the
// installed art source's images rasterised at start-up from vector art, see ArtSource.h, with
// the frames of the video stand-in's clips) and the glyph page (one byte a texel: the two fonts'
// signed-distance glyphs). Each page is as small as its contents allow. CPU only: the renderer
// uploads the pages once.
//
// The pages' pixels are a cache. After uploading them the renderer calls ReleasePixels, so the
// game does not keep a second copy of its textures; asking for a page again rasterises it
// afresh, into the same layout.
//
// Sprites are found by the names the art source gives them; "White" is always there.
// A sprite's border (texels, left/bottom/right/top) is what a sliced image keeps unstretched.

#include "platform/ui/Font.h"
#include "platform/ui/UiMesh.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct Sprite {
    std::string name;
    UvRect uv;
    Vec2 size{0.0f};    // texels
    Vec4 border{0.0f};  // left, bottom, right, top, texels
};

enum class FontStyle { Regular, Bold };

class SpriteAtlas {
  public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The shared atlas, built on first use from the art source installed by then (about a
    // second in a debug build the first time; later starts read it from the cache). Main thread.
    static SpriteAtlas& Shared();
    // A fresh atlas with the installed art and the fonts at the given paths: read from the atlas
    // cache when it holds this one (see AtlasCache.h), else built and cached.
    static std::unique_ptr<SpriteAtlas> Build(const std::string& regularFont,
                                              const std::string& boldFont);

    // Null for an unknown name.
    const Sprite* Find(std::string_view name) const;
    // A plain white sprite, for solid rectangles.
    const Sprite& White() const { return *white_; }
    std::vector<std::string> Names() const;
    const Font& font(FontStyle style) const { return style == FontStyle::Bold ? bold_ : regular_; }

    // The pages, with their pixels (rasterised again if they were released).
    const AtlasPage& artPage() const;
    const AtlasPage& glyphPage() const;
    // Frees both pages' pixels; their sizes stay.
    void ReleasePixels() const;
    bool HasPixels() const { return !art_.pixels.empty() && !glyphs_.pixels.empty(); }

  private:
    friend class AtlasCache;

    // Rasterises the art and bakes the glyphs (the fonts on threads of their own).
    static std::unique_ptr<SpriteAtlas> BuildFresh(const std::string& regularFont,
                                                   const std::string& boldFont);
    void RestorePixels() const;

    std::string regularPath_, boldPath_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    const Sprite* white_ = nullptr;
    Font regular_, bold_;
    mutable AtlasPage art_, glyphs_;
};

}  // namespace vm
