#pragma once
// LineRenderer: a straight line between two world points (an archer's aim line), shown while
// the component is enabled and its object active. The renderer draws it; headless, nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <array>
#include <vector>

namespace vm {

class LineRenderer : public Component {
  public:
    float width = 0.05f;  // scene units
    Vec4 colour{1.0f};

    static constexpr int positionCount() { return 2; }
    // `index` 0 or 1; others are refused with an error.
    void SetPosition(int index, const Vec3& world);
    Vec3 GetPosition(int index) const;
    void SetPositions(const Vec3& from, const Vec3& to) { points_ = {from, to}; }
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // Every line that has woken and not been destroyed, in creation order (visible or not), so
    // the renderer's feed finds them without searching the scene each frame.
    static const std::vector<LineRenderer*>& All();

    void Awake() override;
    void OnDestroy() override;

  private:
    std::array<Vec3, 2> points_{Vec3(0.0f), Vec3(0.0f)};
};

}  // namespace vm
