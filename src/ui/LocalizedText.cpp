/*
 * Ties a label to a localization key: SetKey writes the text at once, and the subscription made in
 * Awake writes it again after each language change.
 */
#include "ui/LocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationTable.h"
#include "platform/ui/Text.h"
#include "ui/UiKit.h"

namespace vm {

void LocalizedText::Awake() {
    languageChanged_ = LocalizationTable::Instance().onLanguageChanged.Subscribe(
        [this](LanguageGame) { Refresh(); });
}

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    Refresh();
}

void LocalizedText::Refresh() {
    // A language change may come before SetKey; the label then keeps its text.
    if (key_.empty()) return;
    if (Text* label = GetComponent<Text>()) label->SetText(LocalizationTable::Instance().Get(key_));
}

void Localize(Text& label, std::string key) {
    label.gameObject().AddComponent<LocalizedText>().SetKey(std::move(key));
}

Text& UiLocalizedLabel(GameObject* o, std::string key, float size) {
    // The label must exist before SetKey, whose Refresh looks for a Text on this object.
    Text& label = UiLabel(o, "", size);
    o->AddComponent<LocalizedText>().SetKey(std::move(key));
    return label;
}

}  // namespace vm
