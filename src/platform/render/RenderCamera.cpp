#include "platform/render/RenderCamera.h"

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace vm {

RenderCamera FixedCamera::Camera(float aspect) const {
    const float p = glm::radians(pitch), y = glm::radians(yaw);
    // Looking along +Z at yaw 0 means the eye sits behind the target, on -Z.
    const Vec3 back{-std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p)};
    RenderCamera camera;
    camera.position = target + back * distance;
    // The game's frame is +X right of a +Z forward (left-handed); glm's lookAt is right-handed,
    // so mirror X to keep +X on the right of the screen.
    camera.view =
        glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f)) * glm::lookAt(camera.position, target, kUp);
    camera.projection = glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    camera.cullToView = true;
    return camera;
}

RenderCamera RenderCameraOf(const Camera& camera, float aspect) {
    RenderCamera out;
    out.view = camera.ViewMatrix();
    out.projection = camera.ProjectionMatrix(aspect);
    out.position = camera.gameObject().position();
    out.cullingMask = camera.cullingMask;
    out.cullToView = true;
    return out;
}

}  // namespace vm
