#pragma once
// The pieces every screen is built from, so that each window's builder reads as a layout:
//
//   GameObject* panel = UiPlaced(scene, root, "Panel", {0.5f, 0.5f}, {900, 1200}, {0, 0});
//   UiPicture(panel, "Panel", Vec4(1.0f), /*catchesTouches=*/true);
//   UiLabel(UiFill(scene, panel, "Title", 40.0f), "Settings", 64.0f);
//   UiButton(scene, panel, "Close", "Close", {1.0f, 1.0f}, {120, 120}, {-60, -60})
//       .onClick.AddListener([this] { Close(); });
//
// Positions and sizes are in canvas units of the 1080x1920 reference screen. A label never
// takes a touch (its button's image does); a picture takes one only when asked.

#include "platform/engine/Math.h"

#include <string>

namespace vm {

class Button;
class GameObject;
class Image;
class Scene;
class Text;

// A bare element under `parent` (a rect transform and nothing else).
GameObject* UiRect(Scene& scene, GameObject* parent, const std::string& name);
// An element anchored at the point `anchor` of its parent (0..1 each way), of `size`, whose
// centre sits `position` away from that point.
GameObject* UiPlaced(Scene& scene, GameObject* parent, const std::string& name, Vec2 anchor,
                     Vec2 size, Vec2 position);
// An element filling its parent, inset by `inset` on every side.
GameObject* UiFill(Scene& scene, GameObject* parent, const std::string& name, float inset = 0.0f);
// An image of `sprite` tinted `colour` on `o`; sliced when the sprite has borders is the
// caller's choice (`Image::type`).
Image& UiPicture(GameObject* o, const std::string& sprite, Vec4 colour = Vec4(1.0f),
                 bool catchesTouches = false);
// A bold label of `size` on `o`, centred.
Text& UiLabel(GameObject* o, const std::string& text, float size);
// A button: a placed element with a sliced `sprite` image that takes the touches and plays
// the press animation of every button (ScaleClickButton).
Button& UiButton(Scene& scene, GameObject* parent, const std::string& name,
                 const std::string& sprite, Vec2 anchor, Vec2 size, Vec2 position);

}  // namespace vm
