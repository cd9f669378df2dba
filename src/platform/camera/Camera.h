#pragma once
// Camera: a perspective view from its object's pose (forward +Z, up +Y, right +X). The main
// camera's object is moved by its CameraBrain, so its pose and these conversions always
// describe the blended view the player sees. Works the same headless: nothing here needs a GPU.
//
// Screen coordinates are pixels of `viewportSize`, origin top-left, y down; for a camera with a
// target texture, pixels of the texture.
//
// A camera with a `targetTexture` draws into that texture (each frame while it is active and
// enabled, before the screen) instead of onto the screen, and is never Main().
// `cullingMask` says which layers it draws; the screen's view leaves out kPreviewLayer whatever
// its camera's mask (see LayerMask.h).

#include "platform/engine/Component.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"
#include "platform/engine/RenderTexture.h"

#include <memory>
#include <vector>

namespace vm {

struct CameraRay {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Vec2 viewportSize{1080.0f, 1920.0f};  // pixels; the front end keeps it at the window size
    bool isMainCamera = true;
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
    LayerMask cullingMask = kAllLayers;            // the layers drawn

    // The first active, enabled main camera without a target texture, in creation order; null
    // when there is none (e.g. after the start scene's camera was destroyed and before the main
    // scene's).
    static Camera* Main();
    // Every camera that has woken and not been destroyed, in creation order (active or not).
    static const std::vector<Camera*>& All();

    // Width / height of what it draws: the target texture, else the viewport.
    float aspect() const;
    // Width and height in pixels of what it draws: the target texture, else the viewport.
    Vec2 pixelSize() const;
    // World to camera space (camera space: x right, y up, z forward, left-handed).
    Mat4 ViewMatrix() const;
    // Camera space to clip space, depth to [-1, 1] (OpenGL), at aspect() or a given aspect.
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(aspect()); }
    Mat4 ProjectionMatrix(float aspectRatio) const;

    // x, y in screen pixels; z the distance in front of the camera along its forward axis
    // (negative: behind it, where x and y mean nothing).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The ray from the near plane through a screen point.
    CameraRay ScreenPointToRay(Vec2 screen) const;
    // The world point at `screen.z` in front of the camera under screen point (x, y).
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    Vec3 ViewDirection(Vec2 screen) const;  // camera space, z = 1
};

}  // namespace vm
