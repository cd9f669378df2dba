#pragma once
// Pieces the menu shell's dialogs share, on top of the UI kit: a dimmed backdrop with a card
// and its title, a button with a text, a switch row (icon, label, knob on a track) and a
// back handler.

#include "platform/engine/Math.h"

#include <functional>
#include <string>

namespace vm {

class TextInput;

class Button;
class GameObject;
class Scene;
class Text;
struct TougglePanel;

inline constexpr Vec4 kShellInk{0.23f, 0.16f, 0.13f, 1.0f};

// The backdrop that takes every touch, and the card of `size` centred on it with the title of
// `titleKey` at its top. Returns the card.
GameObject* ShellCard(Scene& scene, GameObject* parent, Vec2 size, const std::string& titleKey);
// A button with the localized text of `key` (white on coloured buttons).
Button& ShellTextButton(Scene& scene, GameObject* parent, const std::string& name,
                        const std::string& sprite, const std::string& key, Vec2 anchor, Vec2 size,
                        Vec2 position, float textSize = 44.0f);
// A body text of `key`, dark, wrapped in `size`.
Text& ShellText(Scene& scene, GameObject* parent, const std::string& name, const std::string& key,
                Vec2 size, Vec2 position, float textSize = 38.0f);
// A row at `y` below the card's top: an icon, the label of `key` and a switch whose button is
// returned; `toggle` gets its knob and track.
Button& ShellSwitchRow(Scene& scene, GameObject* card, const std::string& name,
                       const std::string& icon, const std::string& key, float y,
                       TougglePanel& toggle);
// Escape or the controller's B on this layer calls `onBack`.
void ShellBack(GameObject& layer, std::function<void()> onBack);
// A one-line text field across the card, its top `y` below the card's top.
TextInput& ShellTextField(Scene& scene, GameObject* card, float y);

}  // namespace vm
