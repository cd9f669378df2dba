/*
 * Holds the one installed art source and serves its drawings, clips and name; installing moves the
 * new source over the old in the same static object, so references handed out earlier then show
 * the new contents.
 */
#include "platform/ui/ArtSource.h"

namespace vm {
namespace {

ArtSource& Installed() {
    static ArtSource source;
    return source;
}

VectorCanvas Solid(int w, int h) {
    VectorCanvas c(w, h);
    c.Fill([](Vec2) { return -1.0f; }, colors::kWhite);
    return c;
}

}  // namespace

void InstallArtSource(ArtSource source) {
    Installed() = std::move(source);
}

std::vector<ArtPiece> DrawInstalledArt() {
    std::vector<ArtPiece> out;
    // Goes in before the source is asked, so it is there with no source installed.
    out.push_back({"White", Solid(8, 8), Vec4(0.0f)});
    if (Installed().draw)
        for (ArtPiece& piece : Installed().draw()) out.push_back(std::move(piece));
    return out;
}

const std::vector<ClipInfo>& InstalledClips() {
    return Installed().clips;
}

const std::string& InstalledArtName() {
    return Installed().name;
}

std::string ClipFrameName(std::string_view clip, int frame) {
    return "Clip_" + std::string(clip) + "_" + std::to_string(frame);
}

}  // namespace vm
