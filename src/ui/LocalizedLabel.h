#pragma once
// LocalizedLabel: a label that shows the text of a localization key and reads it again on
// every language change, so a switch relabels the screen at once.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <string>

namespace vm {

class GameObject;
class Text;

class LocalizedLabel : public Component {
  public:
    std::string key;

    void Awake() override;
    void Refresh();

  private:
    Subscription language_;
};

// A bold label of `size` on `o` showing `key`'s text, kept in the current language.
Text& UiLocalizedLabel(GameObject* o, const std::string& key, float size);

}  // namespace vm
