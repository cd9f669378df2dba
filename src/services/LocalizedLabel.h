#pragma once
// LocalizedLabel: keeps a label's text the localized text of `key`, in the current language and
// again after every language switch. Put on the label's object.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <string>

namespace vm {

class Text;

class LocalizedLabel : public Component {
  public:
    std::string key;

    void Awake() override;
    void Refresh();

  private:
    Subscription languageChanged_;
};

// Adds a LocalizedLabel for `key` to the object of `label` and shows its text at once.
void Localize(Text& label, std::string key);

}  // namespace vm
