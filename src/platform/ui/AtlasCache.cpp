/*
 * Turns a built atlas into one flat binary file and back. PathFor hashes everything the atlas
 * depends on into the file name, so a changed input leads to another file rather than to a stale
 * one. Save and Load walk the same sequence: magic, art page, glyph page, sprites, regular glyphs,
 * bold glyphs, end mark. The format has no field tags, so a change to the order or type on one
 * side must be made on the other too. Reader checks each length against the bytes left before it
 * copies.
 */
#include "platform/ui/AtlasCache.h"

#include "platform/ui/ArtSource.h"

#include "platform/engine/Log.h"
#include "platform/ui/SpriteAtlas.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace vm {
namespace {

constexpr char kMagic[8] = {'V', 'M', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr uint32_t kEndMark = 0x454e4421;  // "END!"

// The GNU build id of the executable: changes with every build, so with the code that draws
// the art. Empty when the linker wrote none.
std::string BuildId() {
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) -> int {
            // The first object is the executable itself.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                auto* at = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
                const char* end = at + ph.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof(ElfW(Nhdr));
                    // Note names and descriptors are padded to 4 bytes: a length of 5 moves on by
                    // 8, a length of 4 by 4.
                    const char* desc = name + ((note->n_namesz + 3) & ~3u);
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0 && desc + note->n_descsz <= end) {
                        // These are the raw id bytes, not hex text, and may hold zeros, hence the
                        // explicit length.
                        static_cast<std::string*>(out)->assign(desc, note->n_descsz);
                        return 1;
                    }
                    at = desc + ((note->n_descsz + 3) & ~3u);
                }
            }
            // A nonzero result ends the iteration, so the shared libraries' own build ids are
            // never taken, even when the executable has none.
            return 1;
        },
        &id);
    return id;
}

std::optional<std::string> FileBytes(const std::string& path) {
    // Opening at the end makes tellg give the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string bytes(std::size_t(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), std::streamsize(bytes.size()))) return std::nullopt;
    return bytes;
}

std::optional<std::filesystem::path> CacheFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "vaultmire";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "vaultmire";
    return std::nullopt;
}

// Appends values as their raw memory bytes, in the machine's own byte order and struct layout.
// That is enough here because the build id is part of the file name, so a file is looked up only
// by the build that wrote it.
class Writer {
  public:
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const char*>(&value);
        bytes_.insert(bytes_.end(), p, p + sizeof(T));
    }
    void PutBytes(const void* data, std::size_t size) {
        // The 64-bit length in front lets the reader check the size before it copies.
        Put(uint64_t(size));
        const auto* p = static_cast<const char*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    const std::vector<char>& bytes() const { return bytes_; }

  private:
    std::vector<char> bytes_;
};

// Reads what Writer wrote; any read past the end fails every later read.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    template <class T>
    bool Get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        // at_ never passes the end, so the subtraction cannot wrap.
        if (!ok_ || bytes_.size() - at_ < sizeof(T)) return ok_ = false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool GetBytes(std::string& out) {
        uint64_t size = 0;
        // The size is compared with what is left; adding a damaged, huge size to at_ could
        // overflow and pass the test.
        if (!Get(size) || bytes_.size() - at_ < size) return ok_ = false;
        out.assign(bytes_.data() + at_, std::size_t(size));
        at_ += std::size_t(size);
        return true;
    }
    bool GetPixels(std::vector<uint8_t>& out, std::size_t expected) {
        uint64_t size = 0;
        // The caller works out the expected size from the page header, so a header and a pixel
        // block that disagree are refused before anything is allocated.
        if (!Get(size) || size != expected || bytes_.size() - at_ < size) return ok_ = false;
        out.assign(bytes_.data() + at_, bytes_.data() + at_ + size);
        at_ += std::size_t(size);
        return true;
    }
    bool ok() const { return ok_; }
    bool AtEnd() const { return ok_ && at_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

void PutPage(Writer& w, const AtlasPage& page) {
    w.Put(int32_t(page.width));
    w.Put(int32_t(page.height));
    w.Put(int32_t(page.channels));
    w.PutBytes(page.pixels.data(), page.pixels.size());
}

bool GetPage(Reader& r, AtlasPage& page) {
    int32_t width = 0, height = 0, channels = 0;
    if (!r.Get(width) || !r.Get(height) || !r.Get(channels)) return false;
    // Checked before ByteSize multiplies them: the largest page accepted is 8192 x 8192 x 4 bytes,
    // 256 MiB.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 ||
        (channels != 1 && channels != 4))
        return false;
    page.width = width;
    page.height = height;
    page.channels = channels;
    return r.GetPixels(page.pixels, page.ByteSize());
}

void PutGlyphs(Writer& w, const std::unordered_map<char32_t, Glyph>& glyphs) {
    w.Put(uint32_t(glyphs.size()));
    for (const auto& [c, g] : glyphs) {
        w.Put(uint32_t(c));
        w.Put(g.uv);
        w.Put(g.planeMin);
        w.Put(g.planeMax);
        w.Put(g.advance);
        // Stored as a byte and read back with a test against 0, so a damaged byte is not copied
        // straight into a bool.
        w.Put(uint8_t(g.hasImage));
    }
}

bool GetGlyphs(Reader& r, std::unordered_map<char32_t, Glyph>& glyphs) {
    uint32_t count = 0;
    // The cap turns down an absurd count at once; a smaller wrong count ends at the first read
    // past the end.
    if (!r.Get(count) || count > 100000) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t c = 0;
        Glyph g;
        uint8_t hasImage = 0;
        if (!r.Get(c) || !r.Get(g.uv) || !r.Get(g.planeMin) || !r.Get(g.planeMax) ||
            !r.Get(g.advance) || !r.Get(hasImage))
            return false;
        g.hasImage = hasImage != 0;
        glyphs[char32_t(c)] = g;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> AtlasCache::PathFor(const std::string& regularFont,
                                                         const std::string& boldFont) {
    const std::string build = BuildId();
    const auto folder = CacheFolder();
    const std::string& art = InstalledArtName();
    if (build.empty() || art.empty() || !folder) return std::nullopt;
    const auto regular = FileBytes(regularFont), bold = FileBytes(boldFont);
    // The zero bytes mark where one part stops and the next starts, so build "ab" with art "c"
    // differs from "a" with "bc".
    std::string key = build + '\0' + art;
    for (const auto* part : {&regular, &bold}) {
        key += '\0';
        // An unreadable font still gives a key, and one that turns up later changes the name.
        key += part->has_value() ? **part : std::string("missing");
    }
    char name[40];
    std::snprintf(name, sizeof name, "atlas-%016zx.bin", std::hash<std::string>{}(key));
    return *folder / name;
}

// Fills the atlas while it reads, so a false can leave it half filled and the caller has to drop
// it. The faces are opened only once the whole file has been accepted.
bool AtlasCache::Load(const std::filesystem::path& file, SpriteAtlas& atlas) {
    const auto bytes = FileBytes(file.string());
    if (!bytes || bytes->size() < sizeof kMagic ||
        bytes->compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return false;
    Reader r(std::string_view(*bytes).substr(sizeof kMagic));
    if (!GetPage(r, atlas.art_) || !GetPage(r, atlas.glyphs_)) return false;
    uint32_t sprites = 0;
    if (!r.Get(sprites) || sprites > 100000) return false;
    for (uint32_t i = 0; i < sprites; ++i) {
        Sprite s;
        if (!r.GetBytes(s.name) || !r.Get(s.uv) || !r.Get(s.size) || !r.Get(s.border)) return false;
        atlas.sprites_[s.name] = s;
    }
    // The faces are read for their metrics and kerning; the glyphs come from the file.
    for (Font* font : {&atlas.regular_, &atlas.bold_})
        if (!GetGlyphs(r, font->glyphs_)) return false;
    uint32_t end = 0;
    // Both tests are needed: the mark shows that the fields lined up to the end, AtEnd that
    // nothing follows it.
    if (!r.Get(end) || end != kEndMark || !r.AtEnd()) return false;
    // Not stored in the file but looked up again, which needs the sprites to be in place.
    atlas.white_ = atlas.Find("White");
    if (!atlas.white_) return false;
    const bool regular = atlas.regular_.LoadFace(atlas.regularPath_);
    const bool bold = atlas.bold_.LoadFace(atlas.boldPath_);
    if (!regular) Log::Error("ui: text will not be drawn");
    if (!bold) Log::Error("ui: bold text will not be drawn");
    // A font without its face gives up the cached glyphs as well; the load still succeeds, as the
    // pages and sprites are usable.
    if (!regular) atlas.regular_.glyphs_.clear();
    if (!bold) atlas.bold_.glyphs_.clear();
    return true;
}

bool AtlasCache::Save(const std::filesystem::path& file, const SpriteAtlas& atlas) {
    Writer w;
    // Written one by one so that no length goes in front: Load compares the first 8 bytes of the
    // file directly.
    for (char c : kMagic) w.Put(c);
    PutPage(w, atlas.art_);
    PutPage(w, atlas.glyphs_);
    w.Put(uint32_t(atlas.sprites_.size()));
    for (const auto& [name, s] : atlas.sprites_) {
        w.PutBytes(name.data(), name.size());
        w.Put(s.uv);
        w.Put(s.size);
        w.Put(s.border);
    }
    PutGlyphs(w, atlas.regular_.glyphs_);
    PutGlyphs(w, atlas.bold_.glyphs_);
    w.Put(kEndMark);

    std::error_code ec;
    // The result needs no test of its own: without the folder the stream below fails to open, and
    // that is caught after the write.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The process id keeps two starts from writing into the same temporary file. It lies beside
    // the final file, so the rename stays within one folder and readers see either the old file or
    // the new one.
    const auto temp = file.string() + ".tmp-" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(w.bytes().data(), std::streamsize(w.bytes().size()));
        if (!out) {
            Log::Debug("ui: could not write the atlas cache {}", temp);
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::Debug("ui: could not write the atlas cache {}: {}", file.string(), ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace vm
