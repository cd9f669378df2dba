#pragma once
// Cursor: a pointer marker image that follows the finger; keys S and D fade it in and out, and
// a finger going down gives it a little twist.
//
// Every frame the image's RectTransform is placed at the pointer moved by the offsets, mapped
// to canvas units through its canvas's fit to the main camera's viewport, so the image must be
// anchored at its canvas's bottom-left corner (both anchors (0, 0)); its pivot is the point
// that lands there. The twist turns the image's object about its own z axis.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"

namespace vm {

class Image;

class Cursor : public Component {
  public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kTwistDegrees = 15.0f;
    static constexpr float kTwistTime = 0.1f;

    Ref<Image> cursor;
    float verticalOffset = 0.0f;    // screen pixels, positive up the screen
    float horizontalOffset = 0.0f;  // screen pixels, positive to the left

    // The canvas point the marker goes to for a pointer at `pointer` (screen pixels, origin
    // top-left): pointer + (-horizontalOffset, +verticalOffset up the screen), mapped by `map`.
    static Vec2 CanvasPoint(Vec2 pointer, float horizontalOffset, float verticalOffset,
                            const ScreenMapping& map);

    void Update() override;
    void ShowCursor();
    void HideCursor();
    void OnClick();
};

}  // namespace vm
