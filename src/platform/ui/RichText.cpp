/*
 * Turns label markup into a flat list of text runs, sprites and line breaks. ParseRichText decodes
 * the string and hands it to a Parser, which walks the characters and gathers plain text until a
 * tag or break ends the run. Open colours and sizes sit on two stacks and bold is a depth count,
 * so an element takes whatever style is in force when it is emitted. ApplyTag either takes a tag
 * whole or refuses it without changing anything, and a refused tag stays in the text.
 */
#include "platform/ui/RichText.h"

#include "platform/ui/Utf8.h"

#include <cctype>
#include <charconv>
#include <map>

namespace vm {
namespace {

// Changes ASCII letters only and keeps the length, so offsets found in the lowered copy also fit
// the original; ApplyTag relies on that.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// The number must fill the whole string, so "12x" gives none. from_chars takes no leading '+' or
// space, but it does accept "inf" and "nan", which ParseSize filters out.
std::optional<float> ParseNumber(std::string_view s) {
    float v = 0;
    if (s.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    if (s.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// With a base of 40, "150%" gives 60, "2em" 80, "+8" 48, "-8" 32 and "40px" 40. The base is the
// label's own size, so nested relative sizes do not multiply. Suffixes are tested before the sign,
// so "+50%" is refused.
std::optional<float> ParseSize(std::string_view value, float base) {
    std::string_view v = Unquote(value);
    if (v.empty()) return std::nullopt;
    std::optional<float> result;
    if (v.back() == '%') {
        if (auto n = ParseNumber(v.substr(0, v.size() - 1))) result = base * *n / 100.0f;
    } else if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
        if (auto n = ParseNumber(v.substr(0, v.size() - 2))) result = base * *n;
    } else if (v.front() == '+' || v.front() == '-') {
        if (auto n = ParseNumber(v.substr(1))) result = base + (v.front() == '+' ? *n : -*n);
    } else {
        if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
        result = ParseNumber(v);
    }
    // Negated so that NaN, for which the comparison is false, is refused too.
    if (!result || !(*result > 0.0f) || *result > 10000.0f) return std::nullopt;
    return result;
}

struct SpriteTag {
    std::string name;
    int index = 0;
};

// "sprite=\"Star\" index=0", "sprite name=\"Star\"", "sprite=Star".
std::optional<SpriteTag> ParseSprite(std::string_view tag) {
    SpriteTag out;
    std::string_view rest = tag.substr(6);  // after "sprite"
    // Cuts one value off the front of s, quoted or up to the next space, so that parsing goes on
    // with what follows. A quote that is not closed fails the whole tag.
    auto takeValue = [&](std::string_view& s) -> std::optional<std::string_view> {
        s = Trim(s);
        if (s.empty()) return std::nullopt;
        std::size_t end;
        if (s.front() == '"' || s.front() == '\'') {
            end = s.find(s.front(), 1);
            if (end == std::string_view::npos) return std::nullopt;
            std::string_view v = s.substr(1, end - 1);
            s.remove_prefix(end + 1);
            return v;
        }
        end = s.find(' ');
        std::string_view v = s.substr(0, end);
        s.remove_prefix(end == std::string_view::npos ? s.size() : end);
        return v;
    };
    if (!rest.empty() && rest.front() == '=') {
        rest.remove_prefix(1);
        auto v = takeValue(rest);
        if (!v) return std::nullopt;
        out.name = std::string(*v);
    }
    // For sprite="Star" index=2 the name is already cut off here, and the loop reads key "index"
    // with value 2. An unknown key or a word without '=' refuses the tag; a later name replaces an
    // earlier one.
    for (;;) {
        rest = Trim(rest);
        if (rest.empty()) break;
        const std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string key = Lower(std::string(Trim(rest.substr(0, eq))));
        rest.remove_prefix(eq + 1);
        auto v = takeValue(rest);
        if (!v) return std::nullopt;
        if (key == "name") {
            out.name = std::string(*v);
        } else if (key == "index") {
            auto n = ParseInt(*v);
            if (!n || *n < 0) return std::nullopt;
            out.index = *n;
        } else {
            return std::nullopt;
        }
    }
    if (out.name.empty()) return std::nullopt;
    return out;
}

class Parser {
  public:
    Parser(float baseSize) : base_(baseSize) {}

    std::vector<RichElement> Run(const std::u32string& s, bool rich) {
        for (std::size_t i = 0; i < s.size();) {
            const char32_t c = s[i];
            if (c == U'\n') {
                Break();
                ++i;
            } else if (c == U'\\' && i + 1 < s.size() && s[i + 1] == U'n') {
                Break();
                i += 2;
            } else if (c == U'<' && rich) {
                // Stops at another '<' as well: in "a < b <b>c" the first '<' meets the second
                // before any '>' and stays text, while <b> still works.
                const std::size_t close = s.find_first_of(U"<>", i + 1);
                if (close != std::u32string::npos && s[close] == U'>' &&
                    ApplyTag(EncodeUtf8(s.substr(i + 1, close - i - 1)),
                             s.substr(i, close - i + 1))) {
                    i = close + 1;
                } else {
                    text_ += c;
                    ++i;
                }
            } else {
                // Dropping '\r' makes a "\r\n" pair count as one break.
                if (c != U'\r') text_ += c;
                ++i;
            }
        }
        Flush();
        return std::move(out_);
    }

  private:
    RichElement Styled(RichElement::Kind kind) const {
        RichElement e;
        e.kind = kind;
        if (!colors_.empty()) e.color = colors_.back();
        e.size = sizes_.empty() ? base_ : sizes_.back();
        e.bold = bold_ > 0;
        return e;
    }
    // Has to run before a style change, since the pending text takes the style in force at this
    // moment. Empty text adds nothing, so adjacent tags leave no blank elements.
    void Flush() {
        if (text_.empty()) return;
        RichElement e = Styled(RichElement::Kind::Text);
        e.text = std::move(text_);
        text_.clear();
        out_.push_back(std::move(e));
    }
    void Break() {
        Flush();
        out_.push_back(Styled(RichElement::Kind::LineBreak));
    }

    // Values are parsed before Flush, so a false return leaves pending text and styles untouched,
    // and Run can keep the '<' as text. The value is cut from tag, not lower, because sprite names
    // keep their case.
    bool ApplyTag(const std::string& raw, const std::u32string& literal) {
        const std::string tag = std::string(Trim(raw));
        const std::string lower = Lower(tag);
        const auto eq = lower.find('=');
        const std::string name = Lower(std::string(Trim(lower.substr(0, eq))));
        const std::string_view value =
            eq == std::string::npos ? std::string_view{} : std::string_view(tag).substr(eq + 1);

        if (lower == "br") return Break(), true;
        if (lower == "b") return Flush(), ++bold_, true;
        if (lower == "/b") return bold_ > 0 ? (Flush(), --bold_, true) : false;
        if (lower == "i" || lower == "/i") return true;
        // Colour and size close independently, so overlapping pairs such as
        // <color=red><size=40></color></size> are accepted.
        if (lower == "/color") return Pop(colors_);
        if (lower == "/size") return Pop(sizes_);
        if (name == "color" && eq != std::string::npos) {
            auto color = ParseColor(Unquote(value));
            if (!color) return false;
            Flush();
            colors_.push_back(*color);
            return true;
        }
        if (name == "size" && eq != std::string::npos) {
            auto size = ParseSize(value, base_);
            if (!size) return false;
            Flush();
            sizes_.push_back(*size);
            return true;
        }
        // The character after the word is checked so that "sprites" is not taken for this tag.
        if (lower.rfind("sprite", 0) == 0 &&
            (lower.size() == 6 || lower[6] == '=' || lower[6] == ' ')) {
            auto sprite = ParseSprite(tag);
            if (!sprite) return false;
            Flush();
            RichElement e = Styled(RichElement::Kind::Sprite);
            e.sprite = sprite->name;
            e.spriteIndex = sprite->index;
            e.text = literal;  // drawn instead when no sprite has that name
            out_.push_back(std::move(e));
            return true;
        }
        return false;
    }
    template <class T>
    bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        Flush();
        stack.pop_back();
        return true;
    }

    float base_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    // Counts open <b> tags, so two of them need two closings.
    int bold_ = 0;
    std::u32string text_;
    std::vector<RichElement> out_;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string, uint32_t> kNames{
        {"black", 0x000000},  {"blue", 0x0000ff},  {"green", 0x008000},     {"orange", 0xffa500},
        {"purple", 0xa020f0}, {"red", 0xff0000},   {"white", 0xffffff},     {"yellow", 0xffff00},
        {"grey", 0x808080},   {"gray", 0x808080},  {"cyan", 0x00ffff},      {"magenta", 0xff00ff},
        {"lime", 0x00ff00},   {"brown", 0xa52a2a}, {"lightblue", 0xadd8e6}, {"darkblue", 0x0000a0}};
    value = Trim(value);
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        auto it = kNames.find(Lower(std::string(value)));
        if (it == kNames.end()) return std::nullopt;
        return Rgb(it->second);
    }
    const std::string_view hex = value.substr(1);
    // Checked first because std::stoi throws when it finds no digits.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto nibble = [&](std::size_t i) {
        return float(std::stoi(std::string(1, hex[i]), nullptr, 16));
    };
    auto byte = [&](std::size_t i) {
        return float(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)) / 255.0f;
    };
    // "#f80c" gives 15/15, 8/15, 0 and alpha 12/15. Since 8/15 equals 0x88/255, a short form
    // matches the long one with doubled digits. Without alpha digits the colour is opaque.
    switch (hex.size()) {
        case 3:
        case 4:
            return Color(nibble(0) / 15.0f, nibble(1) / 15.0f, nibble(2) / 15.0f,
                         hex.size() == 4 ? nibble(3) / 15.0f : 1.0f);
        case 6:
        case 8:
            return Color(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f);
        default:
            return std::nullopt;
    }
}

std::vector<RichElement> ParseRichText(std::string_view utf8, float baseSize, bool rich) {
    return Parser(baseSize).Run(DecodeUtf8(utf8), rich);
}

}  // namespace vm
