#pragma once
// VideoPlayerStandIn: where a video would play, an animated clip of our own (frames drawn at
// start-up by the installed art source, see ArtSource.h). SetClip picks a clip by name; Play runs
// it at frameRate frames per real second, looping; Stop goes back to the first frame. Draws as a
// graphic over its rect, the current frame fitted inside (letterboxed) on a black backdrop.

#include "platform/ui/Graphic.h"
#include "platform/ui/UiAction.h"

#include <string>

namespace vm {

class VideoPlayerStandIn : public Graphic {
  public:
    float frameRate = 8.0f;
    bool isLooping = true;
    UiAction<> loopPointReached;  // raised each time the clip reaches its end

    // False (and the clip unchanged) for an unknown clip name.
    bool SetClip(const std::string& name);
    const std::string& clip() const { return clip_; }
    void Play() { playing_ = !clip_.empty(); }
    void Stop();
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }
    // Advances by real time (videos ignore the game's time scale).
    void Advance(float seconds);
    void Update() override;

    void Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                  const Color& color) const override;

  private:
    std::string clip_;
    int frames_ = 0;
    int frame_ = 0;
    float clock_ = 0.0f;
    bool playing_ = false;
};

}  // namespace vm
