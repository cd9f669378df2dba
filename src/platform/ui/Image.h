#pragma once
// Image: a sprite from the atlas, tinted by color.
//   Simple  the sprite stretched over the rect (or fitted, with preserveAspect)
//   Sliced  nine-slice: the sprite's border stays unstretched (scaled by 1/pixelsPerUnit-
//           Multiplier), the middle stretches
//   Filled  only fillAmount (0..1) of the sprite shows: from the left (Horizontal), from the
//           bottom (Vertical) or clockwise from the top (Radial360; counter-clockwise when
//           fillClockwise is false)
// An empty sprite name draws a plain rectangle; an unknown one does too, and logs once.

#include "platform/ui/Graphic.h"

#include <string>

namespace vm {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.0f;

    void Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                  const Color& color) const override;

  private:
    mutable std::string reportedMissing_;
};

// Emits `sprite` over `rect` as a simple, sliced or filled image (shared by the graphics).
void EmitSprite(UiMesh& mesh, const Sprite& sprite, const Rect& rect, const Color& color);

}  // namespace vm
