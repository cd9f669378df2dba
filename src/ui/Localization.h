#pragma once
// Localization: the persisted interface language ("languageGame", 0 English .. 4 German) and
// the table's language. Creating it binds the key (created with 0 on a first start) and sets
// the table's language; ChangeLocalization stores a new choice at once and switches the
// table, whose language-changed event makes every screen read its texts again. A stored value
// outside 0..4 is rewritten as English.

#include "core/Savable.h"
#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/localization/LanguageGame.h"

namespace vm {

class Localization : public Component, public KeepLastInstance<Localization> {
  public:
    static constexpr const char* kLanguageKey = "languageGame";

    SavableInt languageGame{kLanguageKey, 0};

    void Awake() override;
    void Init();
    void ChangeLocalization(LanguageGame language);
    LanguageGame Current();
};

}  // namespace vm
