#pragma once
// A TrueType font baked as signed-distance glyphs into the UI's glyph page (stb_truetype), covering
// Latin-1, Latin Extended-A, Cyrillic and common punctuation: every letter of English,
// Russian, Spanish, French and German. Metrics are in pixels at the bake size; scale them by
// fontSize / bakeSize.

#include "platform/ui/AtlasBuilder.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vm {

struct Glyph {
    UvRect uv;
    Vec2 planeMin{0.0f};  // quad corners relative to the pen on the baseline, y up
    Vec2 planeMax{0.0f};
    float advance = 0.0f;
    bool hasImage = false;
};

class Font {
  public:
    static constexpr float kBakeSize = 42.0f;
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads the file and queues every covered glyph into the builder, whose page must have one
    // channel (the distance, 128 on the outline). False (and an error in
    // the log) when the file is missing or not a font: the font then has no glyphs.
    [[nodiscard]] bool Load(const std::string& path, AtlasBuilder& builder);

    // Load in two steps, so that fonts can bake at the same time on different threads:
    // LoadFace reads the file and its metrics (false, logged, as Load); Bake renders every
    // covered glyph (no shared state: any thread); Queue hands the baked images to the builder
    // in code point order, as Load does.
    [[nodiscard]] bool LoadFace(const std::string& path);
    void Bake();
    void Queue(AtlasBuilder& builder);
    // After the builder packed: looks up each glyph's atlas region.
    void ResolveUvs(const AtlasBuilder& builder);

    bool IsLoaded() const { return loaded_; }
    // The glyph of a code point, or of '?' when the font lacks it; null for a font not loaded.
    const Glyph* Find(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The code points the font bakes.
    static std::vector<char32_t> CoveredCodepoints();

  private:
    friend class AtlasCache;

    struct Baked {
        char32_t codepoint;
        int width, height;
        std::vector<uint8_t> texels;
    };
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, int> pending_;  // atlas ids
    std::vector<Baked> baked_;                   // between Bake and Queue
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    bool loaded_ = false;
};

}  // namespace vm
