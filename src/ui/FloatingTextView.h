#pragma once
// FloatingTextView: shows the floating-text system's live entries (damage numbers, pickup
// amounts, bonus names) as Texts on its screen-space canvas, each at its world position as the
// main camera sees it, tinted by its colour and faded by its alpha. A size tag written as a
// plain number ("<size=3>") is read as a multiple of the entry's font size. The Texts are
// pooled children of this object; those not needed in a frame are switched off.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace vm {

class Text;

class FloatingTextView : public Component {
  public:
    static constexpr float kSizeScale = 0.5f;  // of the entry's font size per size-tag unit

    void LateUpdate() override;

    // "<size=3>" -> "<size=3em>"; other tags untouched.
    static std::string RelativeSizes(const std::string& richText);

  private:
    Text& PooledText(std::size_t index);
    std::vector<Ref<Text>> pool_;
};

}  // namespace vm
