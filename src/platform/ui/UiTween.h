#pragma once
// UiTween: tweens of UI properties, built on the tween library (Tween::To), so they follow its
// rules: the target is held weakly (a tween whose graphic, group or rect is destroyed is killed
// without touching it), they run on game time unless SetTimeBase(TimeBase::Real) says
// otherwise, and a newer tween of the same property of the same target supersedes the older
// one (a fade-in cancels a running fade-out and its OnComplete). Each property has its own key:
// a fade and a fill of one image run side by side; anchored x and anchored y are separate.
//
//   UiTween::Fade(image, 1.0f, 0.4f);                           // the image's colour alpha
//   UiTween::Fade(group, 0.0f, 0.2f).OnComplete(hide);          // a canvas group's alpha
//   UiTween::AnchorPosY(marker, 110.0f, 0.4f).SetLoops(10, LoopType::Yoyo);
//   UiTween::FillAmount(ring, 0.0f, time).SetEase(Ease::Linear);
//   UiTween::CountText(label, 0.0f, gold, 0.7f, format).SetEase(Ease::InSine);
//
// A null target logs a warning and returns an empty handle.

#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTypes.h"

#include <functional>
#include <string>

namespace vm {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

class UiTween {
  public:
    static constexpr PropertyKey kGraphicAlpha{"ui.graphic.alpha"};
    static constexpr PropertyKey kGroupAlpha{"ui.group.alpha"};
    static constexpr PropertyKey kAnchorX{"ui.anchoredPosition.x"};
    static constexpr PropertyKey kAnchorY{"ui.anchoredPosition.y"};
    static constexpr PropertyKey kFillAmount{"ui.image.fillAmount"};
    static constexpr PropertyKey kText{"ui.text"};

    // The alpha of a graphic's colour (an Image, a Text, a RawImage), 0..1.
    static TweenHandle Fade(const Ref<Graphic>& graphic, float end, float duration);
    // A canvas group's alpha, 0..1 (what it lets through of everything below it).
    static TweenHandle Fade(const Ref<CanvasGroup>& group, float end, float duration);
    // One coordinate of the rect's anchored position, in its parent's units.
    static TweenHandle AnchorPosX(const Ref<RectTransform>& rect, float end, float duration);
    static TweenHandle AnchorPosY(const Ref<RectTransform>& rect, float end, float duration);
    // A filled image's fillAmount, 0..1.
    static TweenHandle FillAmount(const Ref<Image>& image, float end, float duration);

    // A number shown as text, counting from `from` to `to`: every step writes format(value);
    // the last step writes format(to) exactly. Without a format the value is shown rounded to a
    // whole number.
    using NumberFormat = std::function<std::string(float)>;
    static TweenHandle CountText(const Ref<Text>& text, float from, float to, float duration,
                                 NumberFormat format = {});
    static std::string WholeNumber(float value);
};

}  // namespace vm
