/*
 * Copies a joystick's state onto two canvas images once per frame, after first setting the stick's
 * range from the canvas size.
 */
#include "ui/JoystickView.h"

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vm {

namespace {
// The position is written even while the image is disabled, so it is already in place when it
// appears.
void Place(const Ref<Image>& image, bool visible, Vec2 canvasPoint) {
    Image* i = image.Get();
    if (!i) return;
    i->SetEnabled(visible);
    if (auto* rect = i->gameObject().GetComponent<RectTransform>())
        rect->anchoredPosition = canvasPoint;
}
}  // namespace

void JoystickView::LateUpdate() {
    FloatingJoystick* stick = joystick.Get();
    const Canvas* canvas = FindCanvas(gameObject());
    const Camera* camera = Camera::Main();
    if (!stick || !canvas || !camera) return;
    const ScreenMapping map =
        ScreenMapping::Fit(ReferenceResolution(*canvas), camera->viewportSize);
    // The range is converted from canvas units to screen pixels, 100 units at scale 2 being 200
    // pixels, so the drawn reach stays the same on every screen size.
    if (rangeInCanvasUnits > 0.0f && map.scale > 0.0f)
        stick->handleRange = rangeInCanvasUnits * map.scale;
    const bool shown = stick->baseVisible();
    Place(base, shown, map.ScreenToCanvas(stick->basePosition()));
    Place(handle, shown, map.ScreenToCanvas(stick->handlePosition()));
}

}  // namespace vm
