#pragma once
// Fading a built model: every mesh under an object takes one alpha. Meshes with alpha below 1
// are drawn blended after the opaque scene, farthest first; alpha 0 draws nothing.

namespace vm {

class GameObject;

// Sets the alpha of every mesh under `root` (inactive ones included), keeping their colours.
void SetModelAlpha(GameObject& root, float alpha);

}  // namespace vm
