#pragma once
// The panel both partner-game windows share: a dimmed backdrop, a card with a title, the
// partner's picture, a line of text, one wide button and a close button. Texts are
// localization keys.

namespace vm {

class Button;
class GameObject;
class Scene;

struct PromoPanel {
    Button* ok = nullptr;
    Button* close = nullptr;
};

PromoPanel BuildPromoPanel(Scene& scene, GameObject& layer, const char* titleKey,
                           const char* textKey, const char* okKey);

}  // namespace vm
