#pragma once
// UiConfetti: paper scraps falling across its rect, for a won level. Burst(count) drops `count`
// scraps (sprite "Confetti", each tinted one of `colors`), each from a random point above the
// top edge, starting within `spawnSeconds`, falling past the bottom edge in about `fallSeconds`
// while it sways and spins, fading over the last quarter of its fall; a scrap destroys itself
// when it lands. Stop() clears every scrap at once.
//
// Scraps are child objects and each one's fall is a tween owned by it: destroying the confetti
// (or a scrap) ends their falls without touching them again.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiGeometry.h"

#include <vector>

namespace vm {

class GameObject;

class UiConfetti : public Component {
  public:
    float fallSeconds = 2.4f;   // each scrap's fall, give or take a fifth
    float spawnSeconds = 0.6f;  // the scraps start within this
    float sway = 40.0f;         // canvas units either side
    Vec2 pieceSize{24.0f, 36.0f};
    std::vector<Color> colors{Rgb(0xff5a4f), Rgb(0x3fa9f5), Rgb(0x5cc94a), Rgb(0xffc83d),
                              Rgb(0xb36bff)};
    TimeBase timeBase = TimeBase::Game;

    void Burst(int count);
    void Stop();
    // Scraps still falling (or waiting to).
    int PiecesInFlight() const;

  private:
    std::vector<Ref<GameObject>> pieces_;
};

}  // namespace vm
