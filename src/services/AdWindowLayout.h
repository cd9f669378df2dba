#pragma once
// The ad window's place in the main scene: an "AdWindow" object holding the component, with two
// full-screen layers above every window: the partner video (AdWindow::root: the clip, the
// progress bar, the store and download buttons, the close button with its countdown) and the
// test ads of the local mediation SDK (their title, countdown and close button). Both start
// hidden.

#include <memory>

namespace vm {

class AdWindow;
class Scene;
struct PromoConfig;

// Above the loading screen and every window; below only the pointer marker.
inline constexpr int kAdSortingOrder = 900;

// `promoConfig` null: the ad window loads content/config/promoConfig.json at its first video.
AdWindow& BuildAdWindow(Scene& scene, std::shared_ptr<PromoConfig> promoConfig = {});

}  // namespace vm
