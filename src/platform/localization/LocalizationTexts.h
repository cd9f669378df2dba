#pragma once
// LocalizationTexts: every language's texts, loaded from one folder of table files.
//
//   content/localization/<Language>/<screen>.json      e.g. English/stats.json
//   { "Stat_title_SpeedMove": "Speed", "Max": "Max" }
//
// Each file is one flat object of key -> text. A screen keeps its keys in its own file so that
// screens never edit the same file. The load checks, and reports every problem as
// "file: /key: what was expected":
//   - every language has the same table files as English, with exactly the same keys;
//   - every text is a non-empty string;
//   - a key lives in one table file only;
//   - a text has the same {0}, {1}... placeholders as its English text.

#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"
#include "platform/localization/LanguageGame.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vm {

struct LocalizationTexts {
    using Table = std::unordered_map<std::string, std::string>;

    std::array<Table, kLanguageCount> byLanguage;
    // The table files, relative to a language folder ("stats.json"), sorted.
    std::vector<std::string> files;

    const Table& Of(LanguageGame language) const {
        return byLanguage[static_cast<std::size_t>(language)];
    }
};

// Loads `folder` under `root`. Fails with every problem found.
[[nodiscard]] Result<LocalizationTexts> LoadLocalizationTexts(
    const ContentRoot& root = ContentRoot::Global(), std::string_view folder = "localization");

}  // namespace vm
