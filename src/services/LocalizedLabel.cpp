/*
 * Binds a text component to a localization key: Localize attaches the component, and a
 * language-change subscription made in Awake calls Refresh again.
 */
#include "services/LocalizedLabel.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Text.h"

namespace vm {

void LocalizedLabel::Awake() {
    languageChanged_ = LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { Refresh(); });
}

void LocalizedLabel::Refresh() {
    if (Text* text = gameObject().GetComponent<Text>())
        text->text = LocalizationTable::Instance().Get(key);
}

void Localize(Text& label, std::string key) {
    auto& localized = label.gameObject().AddComponent<LocalizedLabel>();
    localized.key = std::move(key);
    // Awake only subscribes, so the first text has to be set here.
    localized.Refresh();
}

}  // namespace vm
