/*
 * Registers cameras in a shared instance list and converts between world space and screen pixels.
 * The conversions read the object's pose and the lens fields afresh on each call, so there is no
 * cached matrix to invalidate. WorldToScreenPoint and the private ViewDirection are inverse
 * mappings; the ray and world-point queries build on the latter.
 */
#include "platform/camera/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceList.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace vm {

void Camera::Awake() {
    InstanceList<Camera>::Add(this);
}
void Camera::OnDestroy() {
    InstanceList<Camera>::Remove(this);
}

Camera* Camera::Main() {
    // The list also holds inactive cameras and ones on their way out, hence the checks on both the
    // component and its object.
    for (Camera* c : InstanceList<Camera>::All())
        if (c->isMainCamera && !c->targetTexture && !c->IsDestroyed() && c->IsActiveAndEnabled() &&
            !c->gameObject().IsDestroying())
            return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return InstanceList<Camera>::All();
}

Vec2 Camera::pixelSize() const {
    if (targetTexture) return {float(targetTexture->width), float(targetTexture->height)};
    return viewportSize;
}

float Camera::aspect() const {
    // A height of zero falls back to a square view instead of dividing by it.
    const Vec2 size = pixelSize();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

// The inverse of the pose, written directly: the rows are the camera's axes, the last column the
// negated position along each (glm indexes column first). From (0, 0, -10) with no rotation, the
// world origin lands at z = 10.
Mat4 Camera::ViewMatrix() const {
    const Quat q = gameObject().rotation();
    const Vec3 r = q * kRight, u = q * kUp, f = q * kForward;
    const Vec3 p = gameObject().position();
    Mat4 m(1.0f);
    m[0][0] = r.x;
    m[1][0] = r.y;
    m[2][0] = r.z;
    m[3][0] = -glm::dot(r, p);
    m[0][1] = u.x;
    m[1][1] = u.y;
    m[2][1] = u.z;
    m[3][1] = -glm::dot(u, p);
    m[0][2] = f.x;
    m[1][2] = f.y;
    m[2][2] = f.z;
    m[3][2] = -glm::dot(f, p);
    return m;
}

Mat4 Camera::ProjectionMatrix(float aspectRatio) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspectRatio, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec2 size = pixelSize();
    const Vec3 c = Vec3(ViewMatrix() * Vec4(world, 1.0f));
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Only the divisor is nudged away from zero; the returned z stays the true depth.
    const float depth = std::abs(c.z) < 1e-6f ? 1e-6f : c.z;
    const float ndcX = c.x / (depth * tanHalf * aspect());
    const float ndcY = c.y / (depth * tanHalf);
    // y is flipped because screens count downwards. On a 1080 x 1920 view, a point straight ahead
    // maps to (540, 960).
    return {(ndcX + 1.0f) * 0.5f * size.x, (1.0f - ndcY) * 0.5f * size.y, c.z};
}

Vec3 Camera::ViewDirection(Vec2 screen) const {
    const Vec2 size = pixelSize();
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = size.x > 0.0f ? 2.0f * screen.x / size.x - 1.0f : 0.0f;
    const float ndcY = size.y > 0.0f ? 1.0f - 2.0f * screen.y / size.y : 0.0f;
    // Left unnormalised so that scaling by a depth gives the point at that depth along the forward
    // axis. With a 90 degree lens on 1080 x 1920, the top right corner gives (0.5625, 1, 1).
    return {ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
}

CameraRay Camera::ScreenPointToRay(Vec2 screen) const {
    const Quat q = gameObject().rotation();
    const Vec3 local = ViewDirection(screen);
    CameraRay ray;
    // Scaled before normalising, which puts the origin on the near plane even for points off
    // centre.
    ray.origin = gameObject().position() + q * (local * nearClip);
    ray.direction = glm::normalize(q * local);
    return ray;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return gameObject().position() + gameObject().rotation() * (ViewDirection(screen) * screen.z);
}

}  // namespace vm
