#pragma once
// Cursor: a pointer marker image that follows the finger; keys S and D fade it in and out, and
// a finger going down gives it a little twist.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class Image;

class Cursor : public Component {
  public:
    static constexpr float kFadeTime = 0.3f;

    Ref<Image> cursor;
    float verticalOffset = 0.0f;    // screen units
    float horizontalOffset = 0.0f;  // screen units

    void Update() override;
    void ShowCursor();
    void HideCursor();
    void OnClick();
};

}  // namespace vm
