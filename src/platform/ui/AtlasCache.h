#pragma once
// AtlasCache: a built SpriteAtlas kept on disk, so that a start after the first one reads its
// pages instead of rasterising the art and baking every glyph (most of a start's time).
//
// The file lives in the XDG cache folder ($XDG_CACHE_HOME/vaultmire, else ~/.cache/vaultmire)
// under a name made from a hash of what the atlas is made of: the two font files' bytes, the
// executable's build id (the art is drawn by code, so a rebuilt game draws afresh) and the name
// of the installed art source. Without a build id or a named source nothing is cached. A file that
// is missing, short or otherwise wrong is ignored and written again; writes go to a temporary file
// renamed into place, so concurrent starts at worst write the same file twice.

#include <filesystem>
#include <optional>
#include <string>

namespace vm {

class SpriteAtlas;

class AtlasCache {
  public:
    // Where the atlas of these fonts is cached; none when no cache folder or build id is known.
    static std::optional<std::filesystem::path> PathFor(const std::string& regularFont,
                                                        const std::string& boldFont);
    // Fills `atlas` (fresh, with its font paths set) from the file. False, leaving `atlas`
    // unusable, when the file is missing or does not read back whole.
    [[nodiscard]] static bool Load(const std::filesystem::path& file, SpriteAtlas& atlas);
    // Writes the atlas (its pages must have their pixels). False on any I/O error (logged at
    // debug level: the cache is only a shortcut).
    static bool Save(const std::filesystem::path& file, const SpriteAtlas& atlas);
};

}  // namespace vm
