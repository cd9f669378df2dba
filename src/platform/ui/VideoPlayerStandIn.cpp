/*
 * Plays a clip as a run of atlas sprites. SetClip stores the clip's frame count, Update feeds
 * unscaled time to Advance, which moves frame_, and Populate looks up that frame's sprite by name.
 * SetClip leaves playback stopped, so Play has to follow it.
 */
#include "platform/ui/VideoPlayerStandIn.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/ArtSource.h"
#include "platform/ui/SpriteAtlas.h"

namespace vm {

bool VideoPlayerStandIn::SetClip(const std::string& name) {
    for (const ClipInfo& c : InstalledClips()) {
        if (c.name != name) continue;
        clip_ = name;
        frames_ = c.frames;
        Stop();
        return true;
    }
    Log::Warning("video: no clip named '{}'", name);
    return false;
}

void VideoPlayerStandIn::Stop() {
    playing_ = false;
    frame_ = 0;
    clock_ = 0.0f;
}

void VideoPlayerStandIn::Advance(float seconds) {
    if (!playing_ || frames_ <= 0 || frameRate <= 0) return;
    clock_ += seconds;
    const float step = 1.0f / frameRate;
    // At 8 frames per second, 0.3 s steps two frames and keeps 0.05 s for the next call. playing_
    // is rechecked because the clip's end or a loopPointReached handler may stop playback.
    while (clock_ >= step && playing_) {
        clock_ -= step;
        if (++frame_ >= frames_) {
            frame_ = isLooping ? 0 : frames_ - 1;
            if (!isLooping) playing_ = false;
            loopPointReached.Invoke();
        }
    }
}

void VideoPlayerStandIn::Update() {
    Advance(Time::UnscaledDeltaTime());
}

void VideoPlayerStandIn::Populate(UiMesh& mesh, const SpriteAtlas& atlas, const Rect& rect,
                                  const Color& c) const {
    mesh.AddQuad(rect, atlas.White().uv, Color(0, 0, 0, c.w));
    if (clip_.empty()) return;
    const Sprite* s = atlas.Find(ClipFrameName(clip_, frame_));
    if (!s || s->size.y <= 0) return;
    // The smaller ratio wins: a 100x100 frame in a 400x200 rect gives k = 2 and bars 100 wide at
    // both sides.
    const float k = std::min(rect.width / s->size.x, rect.height / s->size.y);
    const Vec2 size = s->size * k;
    mesh.AddQuad({rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y},
                 s->uv, c);
}

}  // namespace vm
