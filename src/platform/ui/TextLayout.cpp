/*
 * Turns a marked-up string into positioned quads in canvas space. Itemise splits it into
 * paragraphs of glyph and sprite items with their advances, Wrap breaks these into lines, Measure
 * sizes each line, and LayoutText places the lines from the top down with a pen that moves right.
 * Text::Populate colours the quads and adds them to the mesh. Nothing is kept between calls, so a
 * changed text or setting takes effect at the next Populate.
 */
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"

namespace vm {
namespace {

// One thing that advances the pen: a glyph or an inline sprite.
struct Item {
    char32_t codepoint = 0;  // 0 for a sprite
    const Sprite* sprite = nullptr;
    const Font* font = nullptr;
    float size = 0;
    std::optional<Color> color;
    float advance = 0;
    bool isSpace() const { return codepoint == U' ' || codepoint == U'\t'; }
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    float ascent = 0, height = 0;
};

float Scale(const Item& item) {
    return item.size / Font::kBakeSize;
}

void AddGlyphs(std::vector<std::vector<Item>>& paragraphs, const RichElement& e,
               const SpriteAtlas& atlas, bool bold) {
    const Font& font = atlas.font(bold || e.bold ? FontStyle::Bold : FontStyle::Regular);
    for (char32_t c : e.text) {
        Item item{c, nullptr, &font, e.size, e.color, 0};
        // The item already holds the tab; only the lookup below treats it as a space, so a tab is
        // as wide as one space.
        if (c == U'\t') c = U' ';
        if (const Glyph* g = font.Find(c)) item.advance = g->advance * Scale(item);
        paragraphs.back().push_back(item);
    }
}

std::vector<std::vector<Item>> Itemise(std::string_view utf8, const TextSettings& s,
                                       const SpriteAtlas& atlas) {
    // Starting with one paragraph keeps back() valid; two line breaks in a row leave an empty
    // paragraph, hence a blank line.
    std::vector<std::vector<Item>> paragraphs(1);
    for (const RichElement& e : ParseRichText(utf8, s.fontSize, s.richText)) {
        switch (e.kind) {
            case RichElement::Kind::LineBreak:
                paragraphs.emplace_back();
                break;
            case RichElement::Kind::Text:
                AddGlyphs(paragraphs, e, atlas, s.bold);
                break;
            case RichElement::Kind::Sprite:
                if (const Sprite* sprite = atlas.Find(e.sprite)) {
                    Item item;
                    item.sprite = sprite;
                    item.font = &atlas.font(FontStyle::Regular);
                    item.size = e.size;
                    const float aspect = sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1;
                    // Sprites stand 1.1 times the font size, with 0.04 of it free on either side.
                    // For size 100 and a 64x32 sprite the aspect is 2 and the advance 220 + 8 =
                    // 228; LayoutText subtracts the 8 to get the width back.
                    item.advance = e.size * 1.1f * aspect + e.size * 0.08f;
                    paragraphs.back().push_back(item);
                } else {
                    AddGlyphs(paragraphs, e, atlas, s.bold);  // the tag as written
                }
                break;
        }
    }
    return paragraphs;
}

void Measure(Line& line, const TextSettings& s, const Font& baseFont) {
    line.width = 0;
    float ascent = 0, descent = 0, gap = 0;
    // A blank line has no items to measure, so the label's own font and size give its height.
    if (line.items.empty()) {
        const float k = s.fontSize / Font::kBakeSize;
        ascent = baseFont.ascent() * k;
        descent = baseFont.descent() * k;
        gap = (baseFont.lineHeight() - baseFont.ascent() + baseFont.descent()) * k;
    }
    for (std::size_t i = 0; i < line.items.size(); ++i) {
        const Item& it = line.items[i];
        line.width += it.advance;
        // Kerning applies between two glyphs of one font. LayoutText must step its pen by the same
        // rule, or centred and right-aligned lines would miss their place.
        if (i + 1 < line.items.size() && it.codepoint && line.items[i + 1].codepoint &&
            it.font == line.items[i + 1].font)
            line.width += it.font->Kerning(it.codepoint, line.items[i + 1].codepoint) * Scale(it);
        const float k = Scale(it);
        ascent = std::max(ascent, it.font->ascent() * k);
        descent = std::min(descent, it.font->descent() * k);
        // Descent is negative: with line height 50, ascent 38 and descent -10 the gap is 2, and
        // the line's height comes to 38 + 10 + 2 = 50 before lineSpacing.
        gap = std::max(gap, (it.font->lineHeight() - it.font->ascent() + it.font->descent()) * k);
    }
    // Trailing spaces do not count for alignment.
    for (auto it = line.items.rbegin(); it != line.items.rend() && it->isSpace(); ++it)
        line.width -= it->advance;
    line.ascent = ascent;
    line.height = (ascent - descent + gap) * s.lineSpacing;
}

std::vector<Line> Wrap(const std::vector<std::vector<Item>>& paragraphs, const TextSettings& s,
                       float maxWidth) {
    std::vector<Line> lines;
    for (const auto& para : paragraphs) {
        lines.emplace_back();
        float width = 0;
        std::size_t i = 0;
        while (i < para.size()) {
            // The next word with the spaces before it.
            std::size_t j = i;
            float w = 0;
            while (j < para.size() && para[j].isSpace()) w += para[j++].advance;
            float wordWidth = 0;
            while (j < para.size() && !para[j].isSpace()) wordWidth += para[j++].advance;
            Line& line = lines.back();
            // With 70 used, a space of 5 and a word of 30, a limit of 100 is passed, so the word
            // starts a new line and the space is dropped. A word alone on its line stays there
            // however long. Kerning is not counted in these widths.
            if (s.wrap && !line.items.empty() && width + w + wordWidth > maxWidth) {
                lines.emplace_back();
                while (i < j && para[i].isSpace()) ++i;  // spaces at the break vanish
                width = 0;
                w = 0;
            }
            // Goes through lines.back() since emplace_back may have moved the lines and left
            // `line` dangling.
            for (; i < j; ++i) lines.back().items.push_back(para[i]);
            width += w + wordWidth;
        }
    }
    return lines;
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextSettings& s, const Rect& box,
                      const SpriteAtlas& atlas) {
    TextLayout out;
    const Font& baseFont = atlas.font(s.bold ? FontStyle::Bold : FontStyle::Regular);
    if (!baseFont.IsLoaded() || utf8.empty()) return out;
    // The small slack keeps a rounding error from wrapping text that just fits.
    std::vector<Line> lines = Wrap(Itemise(utf8, s, atlas), s, box.width + 0.01f);
    float total = 0;
    for (Line& line : lines) {
        Measure(line, s, baseFont);
        total += line.height;
        out.size.x = std::max(out.size.x, line.width);
    }
    out.size.y = total;
    out.lines = int(lines.size());

    // Relies on TextAnchor's order, three rows of three: LowerCenter is 7, giving column 1 and row
    // 2.
    const int col = int(s.alignment) % 3, row = int(s.alignment) / 3;
    // Y grows upwards. For a block 80 high in a box from 0 to 100, the top is 100, 90 or 80 for
    // upper, middle or lower.
    float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + total / 2 : box.y + total;
    for (const Line& line : lines) {
        float pen = col == 0   ? box.x
                    : col == 1 ? box.center().x - line.width / 2
                               : box.xMax() - line.width;
        const float baseline = top - line.ascent;
        for (std::size_t i = 0; i < line.items.size(); ++i) {
            const Item& it = line.items[i];
            if (it.sprite) {
                const float h = it.size * 1.1f;
                const float w = it.advance - it.size * 0.08f;
                out.quads.push_back({{pen + it.size * 0.04f, baseline - it.size * 0.22f, w, h},
                                     it.sprite->uv,
                                     std::nullopt,
                                     false});
            } else if (const Glyph* g = it.font->Find(it.codepoint); g && g->hasImage) {
                const float k = Scale(it);
                out.quads.push_back(
                    {Rect::FromMinMax({pen + g->planeMin.x * k, baseline + g->planeMin.y * k},
                                      {pen + g->planeMax.x * k, baseline + g->planeMax.y * k}),
                     g->uv, it.color, true});
            }
            pen += it.advance;
            if (i + 1 < line.items.size() && it.codepoint && line.items[i + 1].codepoint &&
                it.font == line.items[i + 1].font)
                pen += it.font->Kerning(it.codepoint, line.items[i + 1].codepoint) * Scale(it);
        }
        top -= line.height;
    }
    return out;
}

void Text::Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                    const Color& c) const {
    const TextLayout layout = LayoutText(text, settings, rect, atlas);
    for (const auto& q : layout.quads) {
        // Marked-up colours keep their own alpha, times the label's (fades still apply).
        Color qc = q.color ? Color(Vec3(*q.color) * Vec3(tint), q.color->w * c.w) : c;
        if (!q.sdf) qc = Color(Vec3(tint), c.w);  // sprites keep their own colours
        mesh.AddQuad(q.rect, q.uv, qc, q.sdf);
    }
}

}  // namespace vm
