#include "player/HeroPreview.h"

namespace vm {

void HeroPreview::UpgradeHero() {
    // TODO(HeroPreview): trigger "Upgrade" on the preview hero's animation controller.
}

}  // namespace vm
