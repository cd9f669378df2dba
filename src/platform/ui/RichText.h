#pragma once
// Rich-text markup of labels:
//   <color=red> <color="#ff8800"> <color=#f80c> ... </color>   colour (names or #RGB[A] /
//                                                              #RRGGBB[AA]); closes nest
//   <size=40> <size=150%> <size=+8> <size=-8> <size=2em> ... </size>
//   <b> ... </b>                                               bold face (<i> is accepted and
//                                                              ignored)
//   <sprite="Star" index=0>  <sprite name="Star">              an inline sprite by name
//   <br>, a newline, or the two characters \n                  line break
// Anything else that looks like a tag (unknown names, bad values, a '<' without '>', a closing
// tag with nothing open) is kept as plain text, so a malformed string shows what it says.

#include "platform/ui/UiGeometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct RichElement {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::u32string text;         // Text
    std::string sprite;          // Sprite: the sprite's name
    int spriteIndex = 0;         // Sprite: the index inside its set (sets hold one sprite)
    std::optional<Color> color;  // none: the label's colour
    float size = 0.0f;           // absolute size in canvas units
    bool bold = false;

    bool operator==(const RichElement&) const = default;
};

// Parses UTF-8 markup for a label of `baseSize`. With rich = false only line breaks are read.
std::vector<RichElement> ParseRichText(std::string_view utf8, float baseSize, bool rich = true);

// A colour by name ("red", "white", ... as the label markup knows them) or #hex; none if bad.
std::optional<Color> ParseColor(std::string_view value);

}  // namespace vm
