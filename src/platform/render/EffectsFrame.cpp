/*
 * Appends to, counts and empties the parallel arrays that hold a frame's particles and line
 * segments.
 */
#include "platform/render/EffectsFrame.h"

#include <algorithm>

namespace vm {

std::size_t ParticleList::Count() const {
    // The shortest array decides, so an index below the count is valid in all three.
    return std::min({positions.size(), sizes.size(), colours.size()});
}

void ParticleList::Add(const Vec3& position, const Vec2& size, const Vec4& colour) {
    positions.push_back(position);
    sizes.push_back(size);
    colours.push_back(colour);
}

void ParticleList::Clear() {
    positions.clear();
    sizes.clear();
    colours.clear();
}

std::size_t LineList::Count() const {
    // Five points with three colours and widths give 5 / 2 = 2 segments.
    return std::min({points.size() / 2, colours.size(), widths.size()});
}

void LineList::Add(const Vec3& from, const Vec3& to, const Vec4& colour, float width) {
    points.push_back(from);
    points.push_back(to);
    colours.push_back(colour);
    widths.push_back(width);
}

void LineList::Clear() {
    points.clear();
    colours.clear();
    widths.clear();
}

}  // namespace vm
