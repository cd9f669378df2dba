#pragma once
// ArtSource: where the UI atlas gets its images. The game installs its own source once at boot,
// before the first atlas is built (SpriteAtlas::Shared builds on first use and keeps what it
// got); without one the atlas holds only the plain "White" sprite.
//
// A source draws every piece it has, in a fixed order (the atlas relies on a second drawing
// giving the same pixels), and lists the clips the video stand-in can play. A clip named N of
// F frames is drawn as the pieces "Clip_N_0" .. "Clip_N_<F-1>" (ClipFrameName).

#include "platform/ui/VectorRaster.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

struct ArtPiece {
    std::string name;
    VectorCanvas image;
    Vec4 border{0.0f};  // left, bottom, right, top, texels (sliced sprites)
};

// Frames of one clip the video stand-in can play.
struct ClipInfo {
    std::string name;
    int frames;
};

struct ArtSource {
    std::function<std::vector<ArtPiece>()> draw;  // null draws nothing
    std::vector<ClipInfo> clips;
    // What the atlas cache tells sources apart by (with the build); unnamed art is not cached.
    std::string name;
};

// Replaces the installed source. Main thread, before any atlas is built.
void InstallArtSource(ArtSource source);

// The platform's own "White" (a small solid square), then every piece of the installed source.
std::vector<ArtPiece> DrawInstalledArt();
// The installed source's clips; empty when none is installed.
const std::vector<ClipInfo>& InstalledClips();
// The installed source's name; empty when none is installed.
const std::string& InstalledArtName();

std::string ClipFrameName(std::string_view clip, int frame);

}  // namespace vm
