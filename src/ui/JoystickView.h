#pragma once
// JoystickView: draws a FloatingJoystick with two images on its screen-space canvas: the base
// where the finger went down and the handle where it is now, both hidden while no finger holds
// the stick. The images are anchored at the canvas's bottom-left corner; every frame their
// anchored positions follow the stick's screen pixels, mapped through the canvas's fit to the
// main camera's viewport.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace vm {

class FloatingJoystick;
class Image;

class JoystickView : public Component {
  public:
    Ref<FloatingJoystick> joystick;
    Ref<Image> base, handle;
    // The handle's reach drawn on the canvas; the stick's pixel range is kept to it (0: the
    // stick's own range is left alone).
    float rangeInCanvasUnits = 0.0f;

    void LateUpdate() override;
};

}  // namespace vm
