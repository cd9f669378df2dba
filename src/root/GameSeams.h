#pragma once
// Points every seam of the game layer (core/Seam.h) at its implementation in the main scene.
// The main scene's build calls it once; tests that build their own scene may call it too.

namespace vm {

void WireSeams();

}  // namespace vm
