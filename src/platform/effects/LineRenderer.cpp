/*
 * Stores the two end points of a line and keeps each LineRenderer listed in All() from Awake until
 * OnDestroy.
 */
#include "platform/effects/LineRenderer.h"

#include "platform/engine/Assert.h"
#include "platform/engine/InstanceList.h"

namespace vm {

const std::vector<LineRenderer*>& LineRenderer::All() {
    return InstanceList<LineRenderer>::All();
}
void LineRenderer::Awake() {
    InstanceList<LineRenderer>::Add(this);
}
void LineRenderer::OnDestroy() {
    InstanceList<LineRenderer>::Remove(this);
}

void LineRenderer::SetPosition(int index, const Vec3& world) {
    // Comes before the cast, which would turn -1 into a huge index. The second argument is empty
    // because a void method has no value to return.
    VM_CHECK_RETURN(index == 0 || index == 1, , "LineRenderer::SetPosition: index {} is not 0 or 1",
                    index);
    points_[std::size_t(index)] = world;
}

Vec3 LineRenderer::GetPosition(int index) const {
    VM_CHECK_RETURN(index == 0 || index == 1, Vec3(0.0f),
                    "LineRenderer::GetPosition: index {} is not 0 or 1", index);
    return points_[std::size_t(index)];
}

}  // namespace vm
