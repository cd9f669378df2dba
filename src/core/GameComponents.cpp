#include "core/Game.h"

namespace vm {

void RegisterGameComponents() {
    // Each subsystem registers the component types its templates name here.
}

}  // namespace vm
