#pragma once
// LocalizationTable: the texts shown to the player, by key, in the chosen language.
//
//   auto& table = LocalizationTable::Instance();
//   label.text = table.Get("Stat_title_SpeedMove");
//   SubscriptionSet subs;  subs += table.onLanguageChanged.Subscribe([&](LanguageGame) {...});
//
// Instance() is the game's table; it is empty (every key reads as itself) until Load runs. A key
// the table does not have reads as the key itself, so a forgotten text shows on screen as its key,
// and is logged once per key and language. Choosing a different language raises
// onLanguageChanged after the switch, so handlers read the new texts. Main thread only.
//
// The persisted choice ("languageGame") belongs to the game's Localization component; the
// table only offers LanguageFromStored to read it safely.

#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"
#include "platform/engine/Event.h"
#include "platform/localization/LanguageGame.h"
#include "platform/localization/LocalizationTexts.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace vm {

class LocalizationTable {
  public:
    // What a stored "languageGame" value names.
    struct StoredLanguage {
        LanguageGame language = LanguageGame::English;
        // The stored value is not a language (outside 0..4): the caller stores 0 (English).
        bool rewrite = false;
    };
    // 0..4 name their language; anything else is English, with a warning, and asks for 0 to be
    // written back.
    [[nodiscard]] static StoredLanguage LanguageFromStored(int stored);

    [[nodiscard]] static LocalizationTable& Instance();

    // Loads every language from `folder` under `root` and returns the number of keys of a
    // language. On failure the table keeps the texts it had.
    [[nodiscard]] Result<std::size_t> Load(const ContentRoot& root = ContentRoot::Global(),
                                           std::string_view folder = "localization");
    // Replaces the texts (tests build their own).
    void SetTexts(LocalizationTexts texts);

    LanguageGame language() const { return language_; }
    // Switches the language; raises onLanguageChanged when it differs from the current one.
    void SetLanguage(LanguageGame language);

    // The text of `key` in the current language, or the key itself when there is none.
    [[nodiscard]] std::string Get(std::string_view key) const;
    // Whether `key` has a text (the load guarantees: in every language or in none).
    [[nodiscard]] bool Has(std::string_view key) const;
    const LocalizationTexts& texts() const { return texts_; }

    // Raised after the language changed, with the new language.
    Event<LanguageGame> onLanguageChanged;

  private:
    LocalizationTexts texts_;
    LanguageGame language_ = LanguageGame::English;
    // "French/Key" for each key already reported missing.
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace vm
