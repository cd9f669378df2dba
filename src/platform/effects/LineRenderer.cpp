#include "platform/effects/LineRenderer.h"

#include "platform/engine/Assert.h"

namespace vm {
namespace {
std::vector<LineRenderer*>& Registry() {
    static std::vector<LineRenderer*> all;
    return all;
}
}  // namespace

const std::vector<LineRenderer*>& LineRenderer::All() {
    return Registry();
}
void LineRenderer::Awake() {
    Registry().push_back(this);
}
void LineRenderer::OnDestroy() {
    std::erase(Registry(), this);
}

void LineRenderer::SetPosition(int index, const Vec3& world) {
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
