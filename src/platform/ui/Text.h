#pragma once
// Text: a label drawn from the atlas's fonts, with rich-text markup (see RichText.h) when
// richText is on. Long lines wrap at spaces when wrap is on; a word longer than the line
// overflows. fontSize is in canvas units; lineSpacing multiplies the font's line height.

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

#include <string>

namespace vm {

class SpriteAtlas;
enum class FontStyle;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1.0f;
};

struct TextLayout {
    struct Quad {
        Rect rect;  // canvas space
        UvRect uv;
        std::optional<Color> color;  // none: the label's colour
        bool sdf;                    // glyph (true) or sprite (false)
    };
    std::vector<Quad> quads;
    int lines = 0;
    Vec2 size{0.0f};  // of the laid-out block
};

// Lays out `utf8` in `box` (canvas space).
TextLayout LayoutText(std::string_view utf8, const TextSettings& settings, const Rect& box,
                      const SpriteAtlas& atlas);

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    TextSettings settings;

    void SetText(std::string value) { text = std::move(value); }
    void Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                  const Color& color) const override;
};

}  // namespace vm
