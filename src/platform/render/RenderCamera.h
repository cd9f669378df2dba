#pragma once
// What the renderer needs of a camera: view and projection matrices for a viewport. The camera
// system (virtual cameras, blends, shakes) provides them through ICameraSource; until it
// exists, FixedCamera gives the game's 3/4 top-down view of a target point.

#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"

namespace vm {

class Camera;

// Pixels of the drawable (not window points on a high-DPI screen), origin bottom-left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    float Aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

// The view may be mirrored (a left-handed world seen through a right-handed clip space); the
// renderer picks the front-face winding from its determinant.
struct RenderCamera {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};                 // world position of the eye (for billboards and lighting)
    LayerMask cullingMask = kAllLayers;  // the layers of the objects drawn
    // Drop meshes and shadows wholly outside the view. Real cameras set it; a camera made by
    // default (identity matrices) draws everything.
    bool cullToView = false;
};

// A scene camera's view, projection (at `aspect`, width / height), eye and culling mask.
RenderCamera RenderCameraOf(const Camera& camera, float aspect);

class ICameraSource {
  public:
    virtual ~ICameraSource() = default;
    // The camera for this frame, for a viewport of the given aspect (width / height).
    virtual RenderCamera Camera(float aspect) const = 0;
};

// A perspective camera looking down at `target` from `distance` metres, tilted `pitch` degrees
// below the horizon and turned `yaw` degrees about the up axis (0 looks along +Z).
struct FixedCamera : ICameraSource {
    Vec3 target{0.0f};
    float distance = 14.0f;
    float pitch = 55.0f;
    float yaw = 0.0f;
    float fieldOfView = 45.0f;  // vertical, degrees
    float nearPlane = 0.1f;
    float farPlane = 200.0f;

    RenderCamera Camera(float aspect) const override;
};

}  // namespace vm
