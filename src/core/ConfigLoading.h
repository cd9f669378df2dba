#pragma once
// Loading shared by the configuration assets: the file read into a shared asset, and the
// load-time checks (every kind present once, each entry's own kind matching its key, levels
// that make sense).

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/EnumNames.h"

#include <memory>

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

// Reads the whole file at `path` as a T held by shared pointer, with every error found.
template <class T>
[[nodiscard]] Result<std::shared_ptr<T>> LoadSharedContent(std::string_view path,
                                                           const ContentRoot& root) {
    auto loaded = LoadContent<T>(path, root);
    if (!loaded) return Result<std::shared_ptr<T>>::Fail(loaded.errors());
    return Result<std::shared_ptr<T>>::Ok(std::make_shared<T>(std::move(loaded.value())));
}

// Reports at `field` of `r` every kind of `kinds` that `dict` lacks, and every entry whose
// own kind (`kindOf(value)`) differs from its key.
template <class Dict, class Kinds, class KindOf>
void CheckEveryKind(ContentReader& r, std::string_view field, const Dict& dict, const Kinds& kinds,
                    KindOf kindOf) {
    for (auto kind : kinds) {
        const auto* value = dict.Find(kind);
        if (!value || !*value) {
            r.Error(field, "missing an entry for " + std::string(EnumName(kind)));
        } else if (kindOf(**value) != kind) {
            r.Error(field, "the entry under " + std::string(EnumName(kind)) + " names " +
                               std::string(EnumName(kindOf(**value))));
        }
    }
}

// Reads a level field that must be at least 1.
inline void ReadLevel(ContentReader& r, std::string_view key, int32_t& out) {
    if (r.Read(key, out) && out < 1) r.Error(key, "must be at least 1, got " + std::to_string(out));
}

}  // namespace vm
