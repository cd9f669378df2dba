/*
 * Binds a label to a localization key by subscribing to the table's language change and rewriting
 * the Text on the same object.
 */
#include "ui/LocalizedLabel.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Text.h"
#include "ui/UiKit.h"

namespace vm {

void LocalizedLabel::Awake() {
    language_ = LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { Refresh(); });
}

void LocalizedLabel::Refresh() {
    if (Text* text = gameObject().GetComponent<Text>())
        text->text = LocalizationTable::Instance().Get(key);
}

Text& UiLocalizedLabel(GameObject* o, const std::string& key, float size) {
    // The text is looked up here because Awake just subscribes; Refresh first runs at a language
    // change.
    Text& text = UiLabel(o, LocalizationTable::Instance().Get(key), size);
    o->AddComponent<LocalizedLabel>().key = key;
    return text;
}

}  // namespace vm
