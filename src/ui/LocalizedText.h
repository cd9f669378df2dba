#pragma once
// LocalizedText: keeps the label on its object showing the localization table's text of `key`,
// now and after every language change, so a screen's static captions follow the settings'
// language without the screen listening itself.
//
//   UiLocalizedLabel(UiPlaced(scene, panel, "Title", {0.5f, 1.0f}, {760, 120}, {0, -90}),
//                    "UI_Fountain_Title", 72.0f);

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <string>

namespace vm {

class GameObject;
class Text;

class LocalizedText : public Component {
  public:
    void Awake() override;
    void SetKey(std::string key);
    const std::string& key() const { return key_; }
    // Reads the key's text into the label again.
    void Refresh();

  private:
    std::string key_;
    Subscription languageChanged_;
};

// A bold centred label on `o` (as UiLabel) that shows the text of `key` in every language.
Text& UiLocalizedLabel(GameObject* o, std::string key, float size);
// The same for a label built already: it shows `key`'s text from now on.
void Localize(Text& label, std::string key);

}  // namespace vm
