#pragma once
// SkillPanel: the run screen's three skill buttons (Splash, Berserk, Earthquake). Hidden on the
// first level; each show clears running cooldowns and slides the buttons in one after another.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "progression/SkillUIItem.h"

#include <array>

namespace vm {

class CanvasGroup;

class SkillPanel : public Component {
  public:
    Ref<CanvasGroup> canvasGroup;
    std::array<Ref<SkillUIItem>, 3> items;

    void Show();
    void Hide();
};

}  // namespace vm
