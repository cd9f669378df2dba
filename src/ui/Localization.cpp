#include "ui/Localization.h"

#include "platform/localization/LocalizationTable.h"
#include "platform/store/Store.h"

namespace vm {

void Localization::Awake() {
    RegisterInstance(this);
    Init();
}

void Localization::Init() {
    // The texts are loaded by the boot (a broken table stops it); here the language is chosen.
    const auto stored = LocalizationTable::LanguageFromStored(languageGame.Value());
    if (stored.rewrite || !Store::Get().HasKey(kLanguageKey))
        languageGame.SetValue(int(stored.language));
    LocalizationTable::Instance().SetLanguage(stored.language);
}

LanguageGame Localization::Current() {
    return LocalizationTable::LanguageFromStored(languageGame.Value()).language;
}

void Localization::ChangeLocalization(LanguageGame language) {
    languageGame.SetValue(int(language));
    (void)Store::Get().Save();
    LocalizationTable::Instance().SetLanguage(language);
}

}  // namespace vm
