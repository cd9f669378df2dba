#pragma once
// The level catalogue as content: content/config/levels.json lists the 30 levels in order,
//   {"levels": [{"lvlnumber": 1, "numberSnap": 1, "seed": 19}, ...]}
// Checked at load: exactly kLevelCount entries numbered 1..30 in order; levels up to
// kLastPlainGraphLevel take graph keys 1..15 of the plain graph map, later levels keys 0..3 of
// the map with chests; every star key distinct. Every problem is reported, naming file and field.

#include "dungeon/Dung.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"

#include <string_view>
#include <vector>

namespace vm {

class LevelCatalogue {
  public:
    static constexpr int kLevelCount = 30;
    static constexpr int kLastPlainGraphLevel = 15;
    static constexpr std::string_view kFile = "config/levels.json";

    // Fresh records (their stars bound to their keys, not yet read).
    [[nodiscard]] static Result<std::vector<DungPtr>> Load(
        const ContentRoot& root = ContentRoot::Global());
    [[nodiscard]] static Result<std::vector<DungPtr>> Parse(std::string_view text,
                                                            std::string name);
};

}  // namespace vm
