#include "core/Game.h"

namespace vm {

void BuildMainScene(Scene& scene) {
    // Managers and services come first: the windows created after them read their instances in
    // their own first activation.
    scene.CreateObject("Managers");
}

}  // namespace vm
