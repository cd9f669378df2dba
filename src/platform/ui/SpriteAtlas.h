#pragma once
// SpriteAtlas: the one texture the UI draws from. It holds the game's icons, buttons and panels
// (vector art rasterised at start-up, see UiArt.h), the frames of the video stand-in's clips
// and the two fonts' glyphs. CPU only: the renderer uploads pixels() once.
//
// Sprites are found by name ("Gold", "GoldKey", "Scroll", "Gem", "Panel", "Stat_SpeedMove", ...).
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
    static constexpr int kSize = 2048;
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The game's atlas, built on first use (about a second in a debug build). Main thread.
    static SpriteAtlas& Shared();
    // A fresh atlas with the game's art and the fonts at the given paths.
    static std::unique_ptr<SpriteAtlas> Build(const std::string& regularFont,
                                              const std::string& boldFont);

    // Null for an unknown name.
    const Sprite* Find(std::string_view name) const;
    // A plain white sprite, for solid rectangles.
    const Sprite& White() const { return *white_; }
    std::vector<std::string> Names() const;
    const Font& font(FontStyle style) const { return style == FontStyle::Bold ? bold_ : regular_; }

    int size() const { return size_; }
    // Premultiplied RGBA8, size x size, rows top first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

  private:
    std::map<std::string, Sprite, std::less<>> sprites_;
    const Sprite* white_ = nullptr;
    Font regular_, bold_;
    int size_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace vm
