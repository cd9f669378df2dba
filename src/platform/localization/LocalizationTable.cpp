/*
 * Holds the loaded texts and the current language, and answers lookups by key. Load hands its
 * result to SetTexts only when the whole load succeeded, and Get reads the table of the current
 * language, falling back to the key.
 */
#include "platform/localization/LocalizationTable.h"

#include "platform/engine/Log.h"

#include <utility>

namespace vm {

LocalizationTable::StoredLanguage LocalizationTable::LanguageFromStored(int stored) {
    if (stored >= 0 && stored < kLanguageCount) return {static_cast<LanguageGame>(stored), false};
    Log::Warning("languageGame {} is not a language (0..{}); English is shown and 0 stored", stored,
                 kLanguageCount - 1);
    return {LanguageGame::English, true};
}

LocalizationTable& LocalizationTable::Instance() {
    static LocalizationTable table;
    return table;
}

Result<std::size_t> LocalizationTable::Load(const ContentRoot& root, std::string_view folder) {
    auto texts = LoadLocalizationTexts(root, folder);
    if (!texts) return Result<std::size_t>::Fail(texts.errors());
    SetTexts(std::move(texts.value()));
    // The English count stands for each language, since a successful load requires the same keys
    // in all.
    return Result<std::size_t>::Ok(texts_.Of(LanguageGame::English).size());
}

void LocalizationTable::SetTexts(LocalizationTexts texts) {
    texts_ = std::move(texts);
    // Keys missing from the new texts get a fresh warning, even if they were reported before.
    reportedMissing_.clear();
}

void LocalizationTable::SetLanguage(LanguageGame language) {
    if (language == language_) return;
    language_ = language;
    onLanguageChanged.Raise(language);
}

std::string LocalizationTable::Get(std::string_view key) const {
    const auto& table = texts_.Of(language_);
    // The table is keyed by std::string; one lookup string per call is cheap next to drawing.
    if (auto it = table.find(std::string(key)); it != table.end()) return it->second;
    std::string reported = std::string(EnumName(language_)) + "/" + std::string(key);
    // insert reports true only for a new entry, so a label that asks for a missing key on every
    // draw logs it once.
    if (reportedMissing_.insert(std::move(reported)).second)
        Log::Warning("localization: no text for \"{}\" in {}; the key is shown", key,
                     EnumName(language_));
    return std::string(key);
}

bool LocalizationTable::Has(std::string_view key) const {
    return texts_.Of(language_).contains(std::string(key));
}

}  // namespace vm
