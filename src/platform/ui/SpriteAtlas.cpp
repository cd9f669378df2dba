#include "platform/ui/SpriteAtlas.h"

#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiArt.h"

namespace vm {

SpriteAtlas& SpriteAtlas::Shared() {
    static std::unique_ptr<SpriteAtlas> shared = Build(kRegularFont, kBoldFont);
    return *shared;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Build(const std::string& regularFont,
                                                const std::string& boldFont) {
    auto atlas = std::make_unique<SpriteAtlas>();
    AtlasBuilder builder;
    std::vector<std::pair<Sprite, int>> pending;
    for (ArtPiece& piece : DrawGameArt()) {
        Sprite s;
        s.name = piece.name;
        s.size = {float(piece.image.width()), float(piece.image.height())};
        s.border = piece.border;
        const int id =
            builder.Add(piece.image.width(), piece.image.height(), piece.image.ToRgba8());
        pending.emplace_back(std::move(s), id);
    }
    if (!atlas->regular_.Load(regularFont, builder)) Log::Error("ui: text will not be drawn");
    if (!atlas->bold_.Load(boldFont, builder)) Log::Error("ui: bold text will not be drawn");
    if (!builder.Pack(kSize)) Log::Error("ui: the sprite atlas is full; some images are blank");

    for (auto& [sprite, id] : pending) {
        sprite.uv = builder.Uv(id);
        atlas->sprites_[sprite.name] = sprite;
    }
    atlas->regular_.ResolveUvs(builder);
    atlas->bold_.ResolveUvs(builder);
    atlas->white_ = atlas->Find("White");
    VM_ASSERT(atlas->white_);
    atlas->size_ = builder.size();
    atlas->pixels_ = builder.TakePixels();
    return atlas;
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
